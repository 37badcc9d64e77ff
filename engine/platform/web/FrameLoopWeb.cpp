#include <emscripten.h>

#include <algorithm>
#include <memory>

#include "engine/core/CanvasSize.h"
#include "engine/platform/FrameLoop.h"

namespace engine {

namespace {

constexpr float kLongestFrameSeconds = 0.1f;

struct Loop {
  FrameStep step;
  double lastMs = 0;
};

void oneFrame(void* arg) {
  auto* loop = static_cast<Loop*>(arg);
  double now = emscripten_get_now();
  float seconds = std::clamp(float((now - loop->lastMs) / 1000), 0.001f, kLongestFrameSeconds);
  loop->lastMs = now;
  // The browser itself slows a hidden page's frames, so every pace but the end is one frame.
  if (loop->step(seconds) == FramePace::Stop) emscripten_cancel_main_loop();
}

}  // namespace

// The browser paces the frames to the display (requestAnimationFrame), so the rate is its own.
LoopEnd runFrameLoop(FrameStep step, int) {
  // The loop lives as long as the page: the browser calls it until the page closes.
  auto* loop = new Loop{std::move(step), emscripten_get_now()};
  emscripten_set_main_loop_arg(oneFrame, loop, 0, false);
  return LoopEnd::Continues;
}

WindowSize firstWindowSize() { return {kCanvasWidth, kCanvasHeight}; }

bool backgroundThreadsAvailable() { return false; }

}  // namespace engine
