// FakeNotifications — the notification double: the schedule and channels in memory.
#pragma once

#include <map>

#include "engine/platform/Notifications.h"

namespace engine::testing {

// All state is in public fields that a test can read or set directly, and the current time comes
// in as an argument.
class FakeNotifications final : public Notifications {
 public:
  std::map<std::string, std::string> channels;
  std::vector<Reminder> reminders;
  std::vector<int64_t> plays;  // every recorded play, milliseconds since 1970
  bool running = false;        // a game holds the data folder

  void registerChannel(const std::string& id, const std::string& name) override { channels[id] = name; }
  void schedule(const Reminder& r) override { reminders.push_back(r); }
  std::vector<Reminder> scheduled() const override { return reminders; }
  void recordPlay(int64_t nowUnixMs) override {
    plays.push_back(nowUnixMs);
    // With afterPlayMs 500, a play at 1000 moves fireUnixMs to 1500 and clears delivered, so
    // retext applies to that reminder again. Reminders with afterPlayMs of 0 or less keep their
    // time.
    for (Reminder& r : reminders)
      if (r.afterPlayMs > 0) r.fireUnixMs = nowUnixMs + r.afterPlayMs, r.delivered = false;
  }
  void retext(const std::string& title, const std::string& text) override {
    for (Reminder& r : reminders)
      if (!r.delivered) r.title = title, r.text = text;
  }
  Delivery deliverDue(int64_t nowUnixMs) override {
    // Checked before anything is marked, so due reminders stay undelivered while running is set.
    if (running) return Delivery::GameRunning;
    if (!latestDue(reminders, nowUnixMs)) return Delivery::NothingDue;
    // Marks every due reminder, not just the latest: with fire times 100 and 200, a call at 250
    // marks both.
    for (Reminder& r : reminders)
      if (r.fireUnixMs <= nowUnixMs) r.delivered = true;
    return Delivery::Shown;
  }
};

}  // namespace engine::testing
