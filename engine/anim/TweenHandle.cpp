/*
 * Forwards each call to the tween's state, looked up afresh in the current world's TweenSystem, so
 * a handle holds no pointer that could go stale. When the lookup finds nothing, queries answer
 * false and changes are skipped, while the setters still return the handle for chaining.
 */
#include "engine/anim/TweenHandle.h"

#include "engine/anim/TweenSystem.h"
#include "engine/core/World.h"

namespace engine {
namespace {

detail::TweenState* live(TweenHandle h) {
  if (!World::exists()) return nullptr;
  TweenSystem* s = World::current().system<TweenSystem>();
  return s ? s->get(h) : nullptr;
}

}  // namespace

bool TweenHandle::isAlive() const { return live(*this) != nullptr; }

bool TweenHandle::isPaused() const {
  detail::TweenState* t = live(*this);
  return t && t->paused;
}

void TweenHandle::pause() {
  if (detail::TweenState* t = live(*this)) t->paused = true;
}

void TweenHandle::resume() {
  if (detail::TweenState* t = live(*this)) t->paused = false;
}

void TweenHandle::stop() {
  if (live(*this)) World::current().system<TweenSystem>()->stop(*this);
}

TweenHandle& TweenHandle::setEase(Ease ease) {
  // The ease is applied anew on every step, so changing it midway can make the value jump.
  if (detail::TweenState* t = live(*this)) t->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::setDelay(float seconds) {
  // The delay is consulted just until the tween begins, so a later change would have no effect.
  if (detail::TweenState* t = live(*this); t && !t->begun) t->delay = seconds;
  return *this;
}

TweenHandle& TweenHandle::setLoop(LoopType loop) {
  if (detail::TweenState* t = live(*this)) t->loop = loop;
  return *this;
}

TweenHandle& TweenHandle::setOnComplete(std::function<void()> fn) {
  // Takes precedence over a method named by "onComplete".
  if (detail::TweenState* t = live(*this)) t->onComplete = std::move(fn);
  return *this;
}

}  // namespace engine
