// SceneFixture — a play scene loaded in the harness, with what its tests keep asking: the
// component or image at a path, sounds played, and carrying a thing as a finger would.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "characters/DragController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"

class SceneFixture : public ::testing::Test {
 protected:
  explicit SceneFixture(std::string scene) : scene_(std::move(scene)) {}
  void SetUp() override { h.loadScene(scene_); }

  engine::Image& image(const std::string& path) { return h.component<engine::Image>(path); }
  bool active(const std::string& path) { return h.object(path).activeInHierarchy(); }
  // Clips played so far whose names start with `prefix`.
  int plays(const std::string& prefix) {
    auto clips = h.world().system<engine::AudioSystem>()->playedClips();
    return int(std::count_if(clips.begin(), clips.end(), [&](const std::string& c) { return c.starts_with(prefix); }));
  }
  engine::Vec2 pixelOf(const std::string& path) {
    engine::Vec3 p = h.object(path).transform().position();
    return h.screenOfWorld({p.x, p.y});
  }
  // Presses on the thing, carries it in a few steps to a canvas pixel and lets it go there.
  void carry(const std::string& path, engine::Vec2 to) {
    engine::Vec2 from = pixelOf(path);
    h.press(from);
    for (int i = 1; i <= 4; ++i) h.move({from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4});
    h.step(2);
    h.release();
  }
  void carryOnto(const std::string& path, const std::string& target) { carry(path, pixelOf(target)); }
  engine::GameObject* carried() { return DragController::instance()->draggedObject(); }

  engine::testing::Harness h;

 private:
  std::string scene_;
};
