// FakeNetwork — the network double: a reachability flag and scripted probes. A probe of an
// address with an echo set answers with that echo time after `afterPolls` frames; any
// other probe never answers.
#pragma once

#include <map>
#include <vector>

#include "engine/platform/Network.h"

namespace engine::testing {

class FakeNetwork final : public Network {
 public:
  struct Echo {
    int ms = 20;
    int afterPolls = 1;
  };
  bool isReachable = true;
  std::map<std::string, Echo, std::less<>> echoes;
  std::vector<std::string> probed;

  bool reachable() override { return isReachable; }
  Ping probe(std::string_view address) override {
    auto s = std::make_shared<PingState>();
    s->address = address;
    probed.emplace_back(address);
    if (auto it = echoes.find(address); it != echoes.end()) running_.push_back({s, it->second});
    return Ping(s);
  }
  void poll() override {
    for (auto& [s, echo] : running_)
      if (!s->done && --echo.afterPolls <= 0) s->echoMs = echo.ms, s->done = true;
    std::erase_if(running_, [](const auto& r) { return r.first->done; });
  }

 private:
  std::vector<std::pair<std::shared_ptr<PingState>, Echo>> running_;
};

}  // namespace engine::testing
