// InternetConnectivityCheck (content name "CheckInternetConnectivity_Kiv") — is the network usable right now for one
// service? Asks that service's own host (never a third party) and calls back once the answer came or the time-out
// passed. An address the game may not contact (none set, internet use off) gets the verdict false without a packet
// sent.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/platform/Network.h"

class InternetConnectivityCheck : public engine::Behaviour {
 public:
  // The verdict (true: connected) and the finished ping, with its echo time.
  using Action = std::function<void(bool, const engine::Ping&)>;

  // The one in the current world (the first made), or null.
  static engine::Ref<InternetConnectivityCheck> current();

  float timeOut = 1.0f;  // limit of the elapsed counter, seconds of accumulated frame time

  void awake() override;

  // Probes the host of `address` unless a probe started here still runs.
  void checkInternetConnection(const std::string& address, Action action);
  void checkPing(const std::string& address, Action action);
  engine::Routine<> startPing(std::string address, Action action);
  void pingFinished(const engine::Ping& p, const Action& action);

  bool isBusy() const { return busy; }

  static void reflect(engine::TypeInfo<InternetConnectivityCheck>& t);

 private:
  float tempTime = 0;
  bool busy = false;
};
