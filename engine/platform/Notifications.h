// Notifications — local reminders that fall due some time after the child last played.
//
// The schedule lives in reminders.json in the data folder. A reminder scheduled for "in N
// days" falls due N days after the last play: every run of the game counts as a play (at
// its start, once a minute while it runs, and at its end) and starts the count again. The
// game shows none itself; `tovendale --deliver-reminders`, run by a desktop user timer,
// shows the most recent one that fell due while the game was closed, through the desktop's
// notification service (libnotify). A reminder that cannot be shown stays due. Sandboxed
// runs log a due reminder instead of showing it.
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
  int64_t afterPlayMs = 0;           // > 0: falls due this long after the last play
  bool repeats = false;
  bool cancelOnTap = false;
  bool delivered = false;
};

// What one delivery did.
enum class Delivery { NothingDue, Shown, CouldNotShow, GameRunning };

class Notifications {
 public:
  virtual ~Notifications() = default;
  // Makes a channel known to the notification layer (name shown in the desktop's settings).
  virtual void registerChannel(const std::string& id, const std::string& name) = 0;
  virtual void schedule(const Reminder& r) = 0;
  virtual std::vector<Reminder> scheduled() const = 0;
  // The child plays at `nowUnixMs`: reminders counted from the last play count from now and
  // are due again. The first call also marks the game as running for deliveries elsewhere.
  virtual void recordPlay(int64_t nowUnixMs) = 0;
  // New title and text for the reminders not yet delivered.
  virtual void retext(const std::string& title, const std::string& text) = 0;
  // Shows the most recent reminder due at `nowUnixMs` and passes over the older ones due
  // with it, so that a long absence brings one reminder, not a pile. Nothing while the game
  // runs; a reminder that could not be shown stays due.
  virtual Delivery deliverDue(int64_t nowUnixMs) = 0;
  // Called every frame while the game runs.
  virtual void poll() {}
};

// The reminder of `all` that a delivery at `nowUnixMs` shows: the latest due one, or none.
const Reminder* latestDue(const std::vector<Reminder>& all, int64_t nowUnixMs);

// The persisted schedule in `folder`, shown through libnotify.
std::unique_ptr<Notifications> makeDesktopNotifications(std::filesystem::path folder);
Notifications& notifications();
void installNotifications(std::unique_ptr<Notifications> n);

}  // namespace engine
