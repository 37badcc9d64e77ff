/*
 * Judges the network by a single echo. A request starts a routine that polls one probe until it is
 * done or the counter reaches timeOut; PingFinished then resets the state and hands the verdict to
 * the callback.
 */
#include "services/CheckInternetConnectivity_Kiv.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

engine::Ref<CheckInternetConnectivity_Kiv> CheckInternetConnectivity_Kiv::current() { return engine::world().findObjectOfType<CheckInternetConnectivity_Kiv>(true); }

namespace {
constexpr int kFastEchoMs = 119;  // an echo of at most this many milliseconds is a usable network
}

void CheckInternetConnectivity_Kiv::awake() {
}

void CheckInternetConnectivity_Kiv::CheckInternetConnection(const std::string& address, Action action) {
  // A request made while another check runs is dropped, and its callback is not called.
  if (busy) return;
  busy = true;
  startRoutine(StartPing(address, std::move(action)));
}

void CheckInternetConnectivity_Kiv::CheckPing(const std::string& address, Action action) {
  startRoutine(StartPing(address, std::move(action)));
}

engine::Routine<> CheckInternetConnectivity_Kiv::StartPing(std::string address, Action action) {
  engine::Ping ping = engine::network().probe(address);
  while (!ping.done() && tempTime < timeOut) {
    // Adds one frame's delta per wake-up, not the 0.05 s waited, so timeOut limits this counter
    // rather than clock time.
    tempTime += engine::world().time().deltaTime;
    co_await engine::wait(0.05f);
  }
  PingFinished(ping, action);
}

void CheckInternetConnectivity_Kiv::PingFinished(const engine::Ping& p, const Action& action) {
  // The state is reset before the callback runs, so the callback may start the next check itself.
  busy = false;
  float elapsed = tempTime;
  tempTime = 0;
  // A ping that finished without an echo (unreachable, refused) is no connection either.
  bool connected = elapsed < timeOut && p.answered() && p.time() <= kFastEchoMs;
  if (action) action(connected, p);
}

void CheckInternetConnectivity_Kiv::reflect(engine::TypeInfo<CheckInternetConnectivity_Kiv>& t) {
  t.field("timeOut", &CheckInternetConnectivity_Kiv::timeOut);
}

TOVENDALE_COMPONENT(CheckInternetConnectivity_Kiv);
