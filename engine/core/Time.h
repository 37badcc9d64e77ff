// Time — the frame clock. The app feeds real time; the harness a fixed delta.
#pragma once

#include <cstdint>

namespace engine {

struct Time {
  float deltaTime = 1.0f / 60;   // seconds of the current frame
  double time = 0;               // game seconds since the world started, at this frame
  float fixedDeltaTime = 0.02f;  // seconds per physics step
  uint64_t frameCount = 0;       // frames begun so far
  double realtimeSinceStartup = 0;
};

// The current world's clock.
const Time& time();

}  // namespace engine
