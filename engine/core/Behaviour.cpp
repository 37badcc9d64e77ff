#include "engine/core/Behaviour.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/core/detail/WorldParts.h"

namespace engine {
namespace {

// Shared by all behaviours; starts at 1 because startErased returns 0 for a routine that did not
// start.
RoutineId nextRoutineId = 1;

}  // namespace

Behaviour::~Behaviour() {
  for (auto& r : routines_) r->handle.destroy();
}

RoutineId Behaviour::startErased(std::coroutine_handle<> h, detail::PromiseBase* p, std::string name) {
  if (!h) return 0;
  if (!gameObject().activeInHierarchy()) {
    logError("routine",
             type().name + " on '" + gameObject().path() + "': cannot start a routine on an inactive object");
    h.destroy();
    return 0;
  }
  auto r = std::make_unique<Running>(Running{nextRoutineId++, std::move(name), h, p});
  RoutineId id = r->id;
  routines_.push_back(std::move(r));
  // Listed once: a behaviour whose routines all ended and that starts another is still listed
  // until the world's next routine pass, and a second entry would step it twice every pass.
  if (!routinesListed_) {
    routinesListed_ = true;
    gameObject().world()->routinesStarted(*this);
  }
  // Run now up to the first wait, as a started routine does.
  Running* run = routines_.back().get();
  run->resuming = true;
  bool failed = true;
  detail::containHook(
      *this, "routine",
      [&] {
        h.resume();
        if (p->error) std::rethrow_exception(p->error);
        failed = false;
      },
      run->name);
  if (failed) p->done = true;
  run->resuming = false;
  if (p->done || run->stopRequested) {
    for (size_t i = routines_.size(); i-- > 0;)
      if (routines_[i].get() == run) end(i);
  }
  return id;
}

// The coroutine must be suspended here; destroying one that is running is undefined.
void Behaviour::finish(size_t index) {
  routines_[index]->handle.destroy();
  routines_.erase(routines_.begin() + index);
}

// A routine ended while a step holds pointers to the records (or while it runs) is only
// marked: the step skips marked records, so it needs no search to know which still exist.
void Behaviour::end(size_t index) {
  if (routines_[index]->resuming || steppingDepth_ > 0) routines_[index]->stopRequested = true;
  else finish(index);
}

void Behaviour::eraseStopped() {
  std::erase_if(routines_, [](const std::unique_ptr<Running>& r) {
    if (!r->stopRequested || r->resuming) return false;
    r->handle.destroy();
    return true;
  });
}

void Behaviour::stepRoutines(RoutinePhase phase) {
  // The routines of this step, kept as a member so that a steady frame allocates nothing;
  // swapped out while in use, so a step that reaches this behaviour again is still safe.
  std::vector<Running*> batch;
  batch.swap(stepping_);
  batch.clear();
  for (auto& r : routines_) batch.push_back(r.get());
  ++steppingDepth_;
  for (Running* run : batch) {
    if (run->stopRequested) continue;
    run->resuming = true;
    bool finished = true;
    detail::containHook(
        *this, "routine", [&] { finished = detail::stepRoutine(*run->promise, run->handle, phase); }, run->name);
    run->resuming = false;
    if (finished) run->stopRequested = true;
  }
  if (--steppingDepth_ == 0) eraseStopped();
  batch.clear();
  stepping_.swap(batch);
}

void Behaviour::stopRoutine(RoutineId id) {
  for (size_t i = routines_.size(); i-- > 0;)
    if (routines_[i]->id == id) end(i);
}

void Behaviour::stopRoutine(std::string_view name) {
  for (size_t i = routines_.size(); i-- > 0;)
    if (routines_[i]->name == name && !name.empty()) end(i);
}

void Behaviour::stopAllRoutines() {
  for (size_t i = routines_.size(); i-- > 0;) end(i);
}

// A routine that stopped itself counts as not running, although its entry remains until control
// returns.
bool Behaviour::isRunning(RoutineId id) const {
  for (auto& r : routines_)
    if (r->id == id && !r->stopRequested) return true;
  return false;
}

TimerKey Behaviour::keyForPointer(std::string_view bytes) const {
  for (auto& m : type().methods)
    if (m.pointerBytes == bytes) return TimerKey::named(m.name);
  TimerKey key;
  key.byteCount = std::min(bytes.size(), key.bytes.size());
  std::memcpy(key.bytes.data(), bytes.data(), key.byteCount);
  return key;
}

void Behaviour::invoke(std::string_view method, float seconds) { invokeRepeating(method, seconds, -1); }

void Behaviour::invokeRepeating(std::string_view method, float seconds, float repeatSeconds) {
  const MethodDesc* m = type().method(method);
  if (!m || m->arg != ArgKind::None) {
    logError("timer", type().name + " on '" + gameObject().path() + "' has no method '" + std::string(method) +
                          "' without argument");
    return;
  }
  // The method's description lives as long as its type: the callable keeps only a pointer.
  scheduleCall(TimerKey::named(m->name), seconds, repeatSeconds, [m](Behaviour& b) { m->call(b, Arg{}); });
}

void Behaviour::scheduleCall(const TimerKey& key, float seconds, float repeat, std::function<void(Behaviour&)> fn) {
  World& w = *gameObject().world();
  w.scheduleCall(*this, key, w.time().time + seconds, repeat, std::move(fn));
}

void Behaviour::cancelCalls(const TimerKey& key) { gameObject().world()->cancelCalls(*this, &key); }
void Behaviour::cancelInvoke() { gameObject().world()->cancelCalls(*this, nullptr); }
bool Behaviour::hasCall(const TimerKey& key) const { return gameObject().world()->hasCall(*this, key); }

}  // namespace engine
