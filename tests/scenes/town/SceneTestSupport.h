// Small helpers shared by the play-scene tests: where an object is on the canvas, a carry
// from one place to another as a finger does it, and how often a clip sounded.
#pragma once

#include <algorithm>
#include <string>

#include "engine/testing/Harness.h"

namespace scenetest {

// Canvas pixel of an object's centre.
inline engine::Vec2 pixelOf(engine::testing::Harness& h, const std::string& path) {
  engine::Vec3 p = h.object(path).transform().position();
  return h.screenOfWorld({p.x, p.y});
}

// Presses on `path`, carries it to `to` (a canvas pixel) over a few frames and lets go.
inline void carry(engine::testing::Harness& h, const std::string& path, engine::Vec2 to) {
  engine::Vec2 from = pixelOf(h, path);
  h.press(from);
  h.move({(from.x + to.x) / 2, (from.y + to.y) / 2});
  h.move(to);
  h.step(2);
  h.release();
}

inline int plays(engine::testing::Harness& h, const std::string& clip) {
  auto clips = h.playedClips();
  return int(std::count(clips.begin(), clips.end(), clip));
}

}  // namespace scenetest
