// Notifications — local reminders shown at a set time, also when the game is closed.
//
// The schedule lives in reminders.json in the data folder. While the game runs, due
// reminders are shown through the desktop's notification service (libnotify) and marked
// delivered; `tovendale --deliver-reminders`, run by a desktop user timer, delivers the
// ones that fell due while the game was closed. A reminder that cannot be shown stays due
// and is tried again later. Sandboxed runs log a due reminder instead of showing it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Reminder {
  std::string title, text;
  std::string smallIcon, largeIcon;  // icon resource names ("icon_0")
  std::string channel;               // "day1"
  int64_t fireUnixMs = 0;            // when it falls due, milliseconds since 1970 UTC
  bool repeats = false;
  bool cancelOnTap = false;
  bool delivered = false;
};

class Notifications {
 public:
  virtual ~Notifications() = default;
  // Makes a channel known to the notification layer (name shown in the desktop's settings).
  virtual void registerChannel(const std::string& id, const std::string& name) = 0;
  virtual void schedule(const Reminder& r) = 0;
  virtual std::vector<Reminder> scheduled() const = 0;
  // Shows the reminders due at `nowUnixMs`; returns how many were shown.
  virtual int deliverDue(int64_t nowUnixMs) = 0;
  // Delivers due reminders now and then (called every frame).
  virtual void poll() {}
};

// The persisted schedule in `folder`, shown through libnotify.
std::unique_ptr<Notifications> makeDesktopNotifications(std::filesystem::path folder);
Notifications& notifications();
void installNotifications(std::unique_ptr<Notifications> n);

}  // namespace engine
