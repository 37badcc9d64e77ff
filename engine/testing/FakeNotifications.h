// FakeNotifications — the notification double: the schedule and channels in memory.
#pragma once

#include <map>

#include "engine/platform/Notifications.h"

namespace engine::testing {

// Holds reminders in the order they were scheduled, and deliverDue() marks those whose fire time
// has come, the exact millisecond included, returning how many it marked. Marked ones stay in the
// list, so a second call with the same time returns 0.
class FakeNotifications final : public Notifications {
 public:
  std::map<std::string, std::string> channels;
  std::vector<Reminder> reminders;

  void registerChannel(const std::string& id, const std::string& name) override { channels[id] = name; }
  void schedule(const Reminder& r) override { reminders.push_back(r); }
  std::vector<Reminder> scheduled() const override { return reminders; }
  int deliverDue(int64_t nowUnixMs) override {
    int shown = 0;
    for (Reminder& r : reminders)
      if (!r.delivered && r.fireUnixMs <= nowUnixMs) r.delivered = true, ++shown;
    return shown;
  }
};

}  // namespace engine::testing
