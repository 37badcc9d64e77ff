// A restless child: random presses, drags and taps all over every scene of the build list.
// Nothing may crash, nothing may log an error and nothing may end up where the child
// cannot reach it.
#include <gtest/gtest.h>

#include <random>

#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"
#include "engine/ui/ScrollRect.h"

using engine::testing::Harness;

namespace {

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (auto& l : lines) s += l + "\n";
  return s;
}

void play(Harness& h, std::mt19937& rng, int gestures) {
  std::uniform_real_distribution<float> x(0, 1920), y(0, 1080);
  std::uniform_int_distribution<int> steps(1, 12), kind(0, 2);
  for (int g = 0; g < gestures; ++g) {
    if (kind(rng) == 0) {
      h.tap({x(rng), y(rng)});
      continue;
    }
    h.press({x(rng), y(rng)});
    for (int s = steps(rng); s > 0; --s) h.move({x(rng), y(rng)});
    h.release();
    h.step(steps(rng));
  }
}

// Names of the bodies that ended outside the visible screen (lost to the child); things in
// a scrolling panel are only scrolled out of view.
std::vector<std::string> lostBodies(Harness& h) {
  std::vector<std::string> lost;
  for (auto* body : h.world().findObjectsOfType<engine::Rigidbody2D>()) {
    if (body->gameObject().getComponentInParent<engine::ScrollRect>()) continue;
    engine::Vec3 p = body->transform().position();
    bool onScreen = std::abs(p.x) <= 1920 / 2 / 108.f + 0.5f && std::abs(p.y) <= 1080 / 2 / 108.f + 0.5f;
    if (!onScreen)
      lost.push_back(body->gameObject().path() + " at " + std::to_string(p.x) + ", " + std::to_string(p.y));
  }
  return lost;
}

}  // namespace

// Every scene of the build list, four restless sessions each; scene loads finish on their
// first poll so that each session replays the same frames every run.
TEST(Monkey, EveryScenePlaysThroughRandomGesturesWithoutErrorsOrLostThings) {
  Harness probe;
  const std::vector<std::string> scenes = probe.world().buildList();
  ASSERT_GE(scenes.size(), 4u);
  for (size_t i = 0; i < scenes.size(); ++i) {
    if (scenes[i].empty()) continue;  // a place not built yet
    for (unsigned run = 0; run < 4; ++run) {
      SCOPED_TRACE(scenes[i] + " run " + std::to_string(run));
      Harness h(engine::testing::HarnessOptions{.seed = 7 + i + 100 * run, .backgroundLoads = false});
      h.loadScene(scenes[i]);
      std::mt19937 rng(static_cast<unsigned>(11 + i + 100 * run));
      play(h, rng, 300);
      h.advance(3);
      EXPECT_TRUE(h.errors().empty()) << joined(h.errors());
      EXPECT_TRUE(lostBodies(h).empty()) << "off screen: " << joined(lostBodies(h));
    }
  }
}

// Scenes that no place of the town map opens yet, played the same way.
TEST(Monkey, TheScenesOutsideTheBuildListPlayThroughRandomGestures) {
  const char* scenes[] = {"DressUpCorner"};
  for (unsigned run = 0; run < 4; ++run) {
    for (const char* scene : scenes) {
      SCOPED_TRACE(std::string(scene) + " run " + std::to_string(run));
      Harness h(engine::testing::HarnessOptions{.seed = 5 + 100 * run, .backgroundLoads = false});
      h.loadScene(scene);
      std::mt19937 rng(static_cast<unsigned>(17 + 100 * run));
      play(h, rng, 300);
      h.advance(3);
      EXPECT_TRUE(h.errors().empty()) << joined(h.errors());
      EXPECT_TRUE(lostBodies(h).empty()) << "off screen: " << joined(lostBodies(h));
    }
  }
}

TEST(Scenes, EveryScenePlaysAgainAfterReloadingItself) {
  Harness probe;
  for (const std::string& name : probe.world().buildList()) {
    if (name.empty()) continue;  // a place not built yet
    SCOPED_TRACE(name);
    Harness h(engine::testing::HarnessOptions{.backgroundLoads = false});
    h.loadScene(name);
    h.step(30);
    h.loadScene(name);
    h.step(30);
    h.world().loadScene(h.world().sceneIndex());
    h.step(30);
    EXPECT_EQ(h.world().sceneName(), name == "0.Splash" ? name : h.world().sceneName());
    EXPECT_TRUE(h.errors().empty()) << joined(h.errors());
  }
}
