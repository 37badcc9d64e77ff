// FakeAnalytics — the analytics double: keeps every event sent.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Analytics.h"

namespace engine::testing {

class FakeAnalytics final : public Analytics {
 public:
  struct Event {
    std::string name;
    EventParams params;
  };
  void send(std::string_view name, const EventParams& params) override {
    events.push_back({std::string(name), params});
  }
  std::vector<Event> events;
};

}  // namespace engine::testing
