// TweenHandle — a running tween, as returned by Tween and SimpleTween. It carries a
// generation, so a handle to a finished or replaced tween is detected and does nothing.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/anim/Ease.h"

namespace engine {

// What a tween drives; a new named tween of a kind replaces the running one on that object.
enum class TweenKind { Move, Scale, Rotate, PunchScale, Fade };

enum class LoopType { None, Loop, PingPong };

class TweenHandle {
 public:
  TweenHandle() = default;

  // True while the tween exists (waiting for its delay, running or paused).
  bool isAlive() const;
  bool isPaused() const;
  void pause();
  void resume();
  // Ends the tween where it is; its completion is not called.
  void stop();

  // Chained settings, for the simple style; ignored on a handle that is not alive.
  TweenHandle& setEase(Ease ease);
  // Seconds to wait before the tween begins (its start value is read then).
  TweenHandle& setDelay(float seconds);
  TweenHandle& setLoop(LoopType loop);
  // Called when the tween completes (each cycle for looping tweens).
  TweenHandle& setOnComplete(std::function<void()> fn);

  bool operator==(const TweenHandle&) const = default;

 private:
  friend class TweenSystem;
  TweenHandle(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;  // 0: no tween
};

}  // namespace engine
