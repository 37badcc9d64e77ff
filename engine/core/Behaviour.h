// Behaviour — a component with game logic: routines and timer calls on top of the hooks.
#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

using RoutineId = unsigned long long;

// What names a timer call: a method's registered name (owned by its type, so it outlives
// the call), or the bytes of a member pointer that was not registered.
struct TimerKey {
  std::string_view name;
  std::array<char, 16> bytes{};
  size_t byteCount = 0;

  static TimerKey named(std::string_view method) {
    TimerKey k;
    k.name = method;
    return k;
  }
  bool operator==(const TimerKey& o) const { return name == o.name && byteCount == o.byteCount && bytes == o.bytes; }
};

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  // Starts a routine; it runs now up to its first wait. `name` allows stopping it by name.
  template <class T>
  // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved into the routine
  RoutineId startRoutine(Routine<T> r, std::string name = {}) {
    detail::PromiseBase* p = r.promise();
    return startErased(r.release(), p, std::move(name));
  }
  void stopRoutine(RoutineId id);
  void stopRoutine(std::string_view name);
  void stopAllRoutines();
  // Whether the routine with that id is still running.
  bool isRunning(RoutineId id) const;
  size_t runningRoutines() const { return routines_.size(); }

  // Timer calls: each call is independent (scheduling twice fires twice).
  template <class T>
  void invoke(void (T::*method)(), float seconds) {
    static_assert(std::is_base_of_v<Behaviour, T>);
    // The callable holds only the member pointer (the owner is passed when it fires), small
    // enough to be kept inside the call's record: scheduling allocates nothing.
    scheduleCall(methodKey(method), seconds, -1, [method](Behaviour& b) { (static_cast<T&>(b).*method)(); });
  }
  // By the method's registered name (what content uses).
  void invoke(std::string_view method, float seconds);
  void invokeRepeating(std::string_view method, float seconds, float repeatSeconds);
  template <class T>
  void cancelInvoke(void (T::*method)()) {
    cancelCalls(methodKey(method));
  }
  void cancelInvoke(std::string_view method) { cancelCalls(TimerKey::named(method)); }
  // Cancels every pending timer call of this component.
  void cancelInvoke();
  template <class T>
  bool isInvoking(void (T::*method)()) const {
    return hasCall(methodKey(method));
  }
  bool isInvoking(std::string_view method) const { return hasCall(TimerKey::named(method)); }

  // Runs routines whose wait ended in this phase (the world calls it).
  void stepRoutines(RoutinePhase phase);

 private:
  struct Running {
    RoutineId id;
    std::string name;
    std::coroutine_handle<> handle;
    detail::PromiseBase* promise;
    bool stopRequested = false;
    bool resuming = false;
  };

  // The key of a timer call by member pointer: the method's registered name, or its bytes.
  template <class M>
  TimerKey methodKey(M method) const {
    static_assert(sizeof(M) <= sizeof(TimerKey::bytes));
    char bytes[sizeof(M)];
    std::memcpy(bytes, &method, sizeof(M));
    return keyForPointer(std::string_view(bytes, sizeof(M)));
  }
  TimerKey keyForPointer(std::string_view bytes) const;
  RoutineId startErased(std::coroutine_handle<> h, detail::PromiseBase* p, std::string name);
  void scheduleCall(const TimerKey& key, float seconds, float repeat, std::function<void(Behaviour&)> fn);
  void cancelCalls(const TimerKey& key);
  bool hasCall(const TimerKey& key) const;
  void finish(size_t index);
  void end(size_t index);
  void eraseStopped();

  std::vector<std::unique_ptr<Running>> routines_;
  std::vector<Running*> stepping_;  // stepRoutines' batch, kept for its capacity
  int steppingDepth_ = 0;           // while above 0, ended routines are only marked
  bool routinesListed_ = false;     // in the world's list of behaviours with routines

  friend class World;
};

}  // namespace engine
