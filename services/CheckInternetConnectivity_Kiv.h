// CheckInternetConnectivity_Kiv — is the network usable right now? Pings an address and
// calls back once the echo came or the time-out passed.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/platform/Network.h"

class CheckInternetConnectivity_Kiv : public engine::Behaviour {
 public:
  // The verdict (true: connected) and the finished ping, with its echo time.
  using Action = std::function<void(bool, const engine::Ping&)>;

  static engine::Ref<CheckInternetConnectivity_Kiv> _instance;
  // A well-known public resolver.
  static constexpr const char* kProbeAddress = "1.1.1.1";

  float timeOut = 1.0f;  // limit of the elapsed counter, seconds of accumulated frame time

  void awake() override;

  void CheckInternetConnection(Action action);
  void CheckPing(const std::string& ip, Action action);
  engine::Routine<> StartPing(std::string ip, Action action);
  void PingFinished(const engine::Ping& p, const Action& action);

  bool isBusy() const { return busy; }

  static void reflect(engine::TypeInfo<CheckInternetConnectivity_Kiv>& t);

 private:
  float tempTime = 0;
  bool busy = false;
};
