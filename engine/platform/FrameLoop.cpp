#include "engine/platform/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {

namespace {
constexpr float kLongestFrameSeconds = 0.1f;
}

// Frames are paced to the display's rate, sleeping in between: vsync does that where it
// holds, and where it does not (virtual displays, some drivers) the game would otherwise
// draw as fast as it can.
LoopEnd runFrameLoop(FrameStep step, int framesPerSecond) {
  using Clock = std::chrono::steady_clock;
  const auto framePeriod = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(1.0 / std::max(framesPerSecond, 1)));
  auto nextFrame = Clock::now();
  auto last = Clock::now();
  for (;;) {
    auto now = Clock::now();
    float seconds = std::min(std::chrono::duration<float>(now - last).count(), kLongestFrameSeconds);
    last = now;
    if (!step(std::max(seconds, 0.001f))) return LoopEnd::Stopped;
    nextFrame = std::max(nextFrame + framePeriod, Clock::now() - framePeriod);
    std::this_thread::sleep_until(nextFrame);
  }
}

WindowSize firstWindowSize() { return {1280, 720}; }

bool backgroundThreadsAvailable() { return true; }

}  // namespace engine
