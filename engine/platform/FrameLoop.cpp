#include "engine/platform/FrameLoop.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {

namespace {

constexpr float kLongestFrameSeconds = 0.1f;
constexpr auto kSlowFramePeriod = std::chrono::milliseconds(250);  // four frames a second
constexpr int kAsleepWaitMs = 500;                                 // or sooner, at any event

// Sleeps until `moment`, waking early when an event arrives (a tap on an unfocused window).
void waitUntil(std::chrono::steady_clock::time_point moment) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(moment - std::chrono::steady_clock::now());
  if (left.count() > 1 && SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count()) - 1)) return;
  std::this_thread::sleep_until(moment);
}

}  // namespace

// Frames are paced to the display's rate, sleeping in between: vsync does that where it
// holds, and where it does not (virtual displays, some drivers) the game would otherwise
// draw as fast as it can.
// NOLINTNEXTLINE(performance-unnecessary-value-param): taken by value for the web loop, which keeps it
LoopEnd runFrameLoop(FrameStep step, int framesPerSecond) {
  using Clock = std::chrono::steady_clock;
  const auto framePeriod =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / std::max(framesPerSecond, 1)));
  auto nextFrame = Clock::now();
  auto last = Clock::now();
  for (;;) {
    auto now = Clock::now();
    float seconds = std::min(std::chrono::duration<float>(now - last).count(), kLongestFrameSeconds);
    last = now;
    FramePace pace = step(std::max(seconds, 0.001f));
    if (pace == FramePace::Stop) return LoopEnd::Stopped;
    if (pace == FramePace::Asleep) {
      SDL_WaitEventTimeout(nullptr, kAsleepWaitMs);
      nextFrame = last = Clock::now();
      continue;
    }
    auto period = pace == FramePace::Slow ? std::chrono::duration_cast<Clock::duration>(kSlowFramePeriod) : framePeriod;
    nextFrame = std::max(nextFrame + period, Clock::now() - period);
    if (pace == FramePace::Slow) waitUntil(nextFrame);
    else std::this_thread::sleep_until(nextFrame);
  }
}

WindowSize firstWindowSize() { return {1280, 720}; }

bool backgroundThreadsAvailable() { return true; }

}  // namespace engine
