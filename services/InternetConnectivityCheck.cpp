/*
 * Finds out whether a given address answers quickly enough to be worth using. Both entry points
 * start the startPing routine, which polls the probe and passes it to pingFinished for the verdict
 * and the callback.
 */
#include "services/InternetConnectivityCheck.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

engine::Ref<InternetConnectivityCheck> InternetConnectivityCheck::current() {
  return engine::world().findObjectOfType<InternetConnectivityCheck>(true);
}

namespace {
constexpr int kFastEchoMs = 119;  // an echo of at most this many milliseconds is a usable network
}

void InternetConnectivityCheck::awake() {}

void InternetConnectivityCheck::checkInternetConnection(const std::string& address, Action action) {
  if (busy) return;
  busy = true;
  startRoutine(startPing(address, std::move(action)));
}

// Skips the busy test, so this probe starts whether or not another one is running.
void InternetConnectivityCheck::checkPing(const std::string& address, Action action) {
  startRoutine(startPing(address, std::move(action)));
}

// Takes its arguments by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
engine::Routine<> InternetConnectivityCheck::startPing(std::string address, Action action) {
  engine::Ping ping = engine::network().probe(address);
  // Both ways out lead to pingFinished: a time-out leaves the counter at timeOut or above, which
  // makes the verdict false.
  while (!ping.done() && tempTime < timeOut) {
    tempTime += engine::world().time().deltaTime;
    co_await engine::wait(0.05f);
  }
  pingFinished(ping, action);
}

void InternetConnectivityCheck::pingFinished(const engine::Ping& p, const Action& action) {
  busy = false;
  // Copied before the reset, because the verdict still needs it.
  float elapsed = tempTime;
  tempTime = 0;
  // A ping that finished without an echo (unreachable, refused) is no connection either.
  bool connected = elapsed < timeOut && p.answered() && p.time() <= kFastEchoMs;
  if (action) action(connected, p);
}

void InternetConnectivityCheck::reflect(engine::TypeInfo<InternetConnectivityCheck>& t) {
  t.field("timeOut", &InternetConnectivityCheck::timeOut);
}

TOVENDALE_COMPONENT_NAMED(InternetConnectivityCheck, "CheckInternetConnectivity_Kiv");
