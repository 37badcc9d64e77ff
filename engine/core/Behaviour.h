// Behaviour — a component with game logic: routines and timer calls on top of the hooks.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

using RoutineId = unsigned long long;

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  // Starts a routine; it runs now up to its first wait. `name` allows stopping it by name.
  template <class T>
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
    scheduleCall(methodKey(method), seconds, -1, [this, method] { (static_cast<T*>(this)->*method)(); });
  }
  // By the method's registered name (what content uses).
  void invoke(std::string_view method, float seconds);
  void invokeRepeating(std::string_view method, float seconds, float repeatSeconds);
  template <class T>
  void cancelInvoke(void (T::*method)()) {
    cancelCalls(methodKey(method));
  }
  void cancelInvoke(std::string_view method) { cancelCalls(keyForName(method)); }
  // Cancels every pending timer call of this component.
  void cancelInvoke();
  template <class T>
  bool isInvoking(void (T::*method)()) const {
    return hasCall(methodKey(method));
  }
  bool isInvoking(std::string_view method) const { return hasCall(keyForName(method)); }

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

  template <class M>
  std::string methodKey(M method) const {
    std::string bytes(sizeof(M), '\0');
    std::memcpy(bytes.data(), &method, sizeof(M));
    return keyForPointer(bytes);
  }
  std::string keyForPointer(const std::string& bytes) const;
  std::string keyForName(std::string_view name) const;
  RoutineId startErased(std::coroutine_handle<> h, detail::PromiseBase* p, std::string name);
  void scheduleCall(std::string key, float seconds, float repeat, std::function<void()> fn);
  void cancelCalls(const std::string& key);
  bool hasCall(const std::string& key) const;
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
