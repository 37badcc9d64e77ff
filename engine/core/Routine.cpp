#include "engine/core/Routine.h"

#include "engine/core/World.h"

namespace engine::detail {

double routineNow() { return World::current().time().time; }
unsigned long long routineFrame() { return World::current().time().frameCount; }

namespace {

bool waitOver(const Wait& w, RoutinePhase phase) {
  const Time& t = World::current().time();
  switch (w.kind) {
    case Wait::None: return true;
    case Wait::EndOfFrame: return phase == RoutinePhase::EndOfFrame;
    case Wait::NextFrame: return phase == RoutinePhase::Update && t.frameCount > w.frame;
    // A small tolerance so that fixed deltas land on the frame the sum says.
    case Wait::Seconds: return phase == RoutinePhase::Update && t.frameCount > w.frame && t.time + 1e-7 >= w.until;
    case Wait::Until: return phase == RoutinePhase::Update && w.ready();
    case Wait::Child: return false;
  }
  return false;
}

}  // namespace

bool stepRoutine(PromiseBase& p, std::coroutine_handle<> h, RoutinePhase phase) {
  if (p.done) return true;
  if (p.wait.kind == Wait::Child) {
    // A child's error stays in the child and reaches the parent through await_resume.
    PromiseBase& child = *p.wait.child;
    if (!child.done) {
      try {
        if (!stepRoutine(child, p.wait.childHandle, phase)) return false;
      } catch (...) {
      }
    }
  } else if (!waitOver(p.wait, phase)) {
    return false;
  }
  p.wait = {};
  h.resume();
  if (p.error) std::rethrow_exception(p.error);
  return p.done;
}

}  // namespace engine::detail
