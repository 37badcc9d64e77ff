// The world's timer calls and staged routines.
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>

#include "engine/core/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/detail/SceneBuilder.h"
#include "engine/core/detail/WorldParts.h"

namespace engine {
namespace fs = std::filesystem;

// --- Timer calls and routines -----------------------------------------------------

namespace {
// The standard heap keeps its largest element in front, so the comparison is reversed to bring the
// earliest call there. Equal times go by seq: (due 2, seq 5), (due 2, seq 3), (due 1, seq 9) come
// out as seq 9, 3, 5.
struct Later {
  template <class T>
  bool operator()(const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) const {
    return a->due != b->due ? a->due > b->due : a->seq > b->seq;
  }
};
}  // namespace

void World::scheduleCall(Behaviour& owner, const TimerKey& key, double dueSeconds, float repeat,
                         std::function<void(Behaviour&)> fn) {
  std::unique_ptr<TimerCall> t;
  if (spareTimers_.empty()) {
    t = std::make_unique<TimerCall>();
  } else {
    t = std::move(spareTimers_.back());
    spareTimers_.pop_back();
  }
  t->due = dueSeconds;
  t->seq = timerSeq_++;
  t->owner = Ref<Behaviour>(&owner);
  t->ownerPtr = &owner;
  t->name.assign(key.name);
  t->bytes = key.bytes;
  t->byteCount = key.byteCount;
  t->repeat = repeat;
  t->fn = std::move(fn);
  // A reused record may have been cancelled in its last use.
  t->cancelled = false;
  timers_.push_back(std::move(t));
  std::push_heap(timers_.begin(), timers_.end(), Later{});
}

// A null key cancels all of the owner's queued calls. Records are flagged, not removed, which
// keeps the heap valid.
void World::cancelCalls(const Behaviour& owner, const TimerKey* key) {
  for (auto& t : timers_)
    if (t->ownerPtr == &owner && (!key || t->matches(*key))) t->cancelled = true;
}

bool World::hasCall(const Behaviour& owner, const TimerKey& key) const {
  for (auto& t : timers_)
    if (!t->cancelled && t->ownerPtr == &owner && t->matches(key) && t->owner) return true;
  return false;
}

void World::runTimers() {
  // Calls scheduled or repeated during this run get a seq at or above the limit and wait for a
  // later run, so a call that reschedules itself with no delay cannot loop forever.
  unsigned long long seqLimit = timerSeq_;
  while (!timers_.empty() && timers_.front()->due <= time_.time + 1e-7 && timers_.front()->seq < seqLimit) {
    std::pop_heap(timers_.begin(), timers_.end(), Later{});
    std::unique_ptr<TimerCall> t = std::move(timers_.back());
    timers_.pop_back();
    Behaviour* b = t->owner.get();
    const bool fires = !t->cancelled && b && !b->destroyRequested();
    if (fires)
      detail::containHook(
          *b, "timer call", [&] { t->fn(*b); }, t->name);
    if (fires && t->repeat > 0 && !t->cancelled) {
      // Counts from the due time, not from now, so lateness does not add up: due 1.0, repeat 0.5,
      // run at 1.02 gives 1.5, not 1.52.
      t->due += t->repeat;
      t->seq = timerSeq_++;
      timers_.push_back(std::move(t));
      std::push_heap(timers_.begin(), timers_.end(), Later{});
      continue;
    }
    // Frees what the function captured now, instead of holding it while the record waits to be
    // reused.
    t->fn = nullptr;
    t->owner = {};
    spareTimers_.push_back(std::move(t));
  }
}

void World::routinesStarted(Behaviour& b) { routineOwners_.push_back(Ref<Behaviour>(&b)); }

void World::runRoutines(RoutinePhase phase) {
  // A step may start routines and so append to the list: the count is fixed beforehand, and
  // indexing survives a reallocation.
  size_t n = routineOwners_.size();
  for (size_t i = 0; i < n; ++i)
    if (Behaviour* b = routineOwners_[i].get(); b && b->runningRoutines()) b->stepRoutines(phase);
  std::erase_if(routineOwners_, [](const Ref<Behaviour>& r) {
    if (r && r->runningRoutines()) return false;
    if (r) r->routinesListed_ = false;
    return true;
  });
}

}  // namespace engine
