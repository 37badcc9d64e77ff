/*
 * Keeps a reminder schedule in a JSON file and picks the reminder a delivery shows. The service
 * loads the file when it is made and rewrites it whole on a change. A running game and a delivery
 * in another process meet in the data folder: recordPlay() takes a shared lock and moves due times
 * forward, while deliverDue() tests that lock, chooses through latestDue() and marks what is done.
 * A process that delivers must not record a play first, or its own lock makes it answer
 * GameRunning.
 */
#include "engine/platform/Notifications.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <map>

#include "engine/core/ContentFiles.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/platform/detail/Notifier.h"
#include "engine/platform/detail/ServiceSlot.h"

namespace engine {

namespace {

constexpr const char* kScheduleFile = "reminders.json";
// Held (shared) by every running game, so that a delivery elsewhere can tell.
constexpr const char* kPlayingFile = "playing.lock";
constexpr auto kRecordPlayEvery = std::chrono::minutes(1);
constexpr int64_t kMsPerDay = 86400000;
// A desktop notification category of our own takes the vendor form "x-vendor.class".
constexpr const char* kCategory = "x-tovendale.reminder";

Json toJson(const Reminder& r) {
  return {{"title", r.title},
          {"text", r.text},
          {"smallIcon", r.smallIcon},
          {"largeIcon", r.largeIcon},
          {"channel", r.channel},
          {"fireUnixMs", r.fireUnixMs},
          {"afterPlayMs", r.afterPlayMs},
          {"repeats", r.repeats},
          {"cancelOnTap", r.cancelOnTap},
          {"delivered", r.delivered}};
}

// Schedules written before reminders counted from the last play name their day in the channel.
int64_t afterPlayOfChannel(const std::string& channel) {
  int days = 0;
  if (!channel.starts_with("day")) return 0;
  auto [end, ec] = std::from_chars(channel.data() + 3, channel.data() + channel.size(), days);
  // The whole rest of the name must be a positive number: "day3" gives 3 * 86400000 = 259200000
  // ms, while "day", "day0" and "day3x" give 0, which leaves the reminder at its stored due time.
  return ec == std::errc() && end == channel.data() + channel.size() && days > 0 ? days * kMsPerDay : 0;
}

Reminder fromJson(const Json& j) {
  Reminder r;
  r.title = j.value("title", "");
  r.text = j.value("text", "");
  r.smallIcon = j.value("smallIcon", "");
  r.largeIcon = j.value("largeIcon", "");
  r.channel = j.value("channel", "");
  r.fireUnixMs = j.value("fireUnixMs", int64_t{0});
  // A stored afterPlayMs wins, even a 0; the channel name counts only when the key is absent.
  r.afterPlayMs = j.value("afterPlayMs", afterPlayOfChannel(r.channel));
  r.repeats = j.value("repeats", false);
  r.cancelOnTap = j.value("cancelOnTap", false);
  r.delivered = j.value("delivered", false);
  return r;
}

// An icon name of the game's resources is a picture in content/icons; otherwise the
// desktop's icon theme is asked for the name.
std::string iconFor(const std::string& name) {
  auto file = currentContentDir() / "icons" / (name + ".png");
  std::error_code ec;
  return std::filesystem::exists(file, ec) ? file.string() : name;
}

// The settings' texts when they give them: a changed text reaches reminders already scheduled.
std::string currentText(const char* key, const std::string& scheduled) {
  std::string v = settings().text(key);
  return v.empty() ? scheduled : v;
}

bool show(const Reminder& r) {
  std::string title = currentText("notificationTitle", r.title), text = currentText("notificationText", r.text);
  if (settings().flag("sandboxed")) {
    log("reminder due (sandboxed, not shown): " + r.channel + ": " + title);
    // Counts as shown, so deliverDue() marks the reminder just as it does after a real
    // notification.
    return true;
  }
  return detail::showNotification(title, text, iconFor(r.largeIcon), kCategory);
}

// A lock file in the data folder: shared while a game runs, tried exclusively by a delivery.
class PlayingLock {
 public:
  explicit PlayingLock(std::filesystem::path file) : file_(std::move(file)) {}
  ~PlayingLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  PlayingLock(const PlayingLock&) = delete;
  PlayingLock& operator=(const PlayingLock&) = delete;

  void hold() {
    if (fd_ >= 0) return;
    // The descriptor stays open because closing it gives up the lock. The kernel also closes it
    // when the process dies, so a crash leaves no stale mark, and O_CLOEXEC keeps a started
    // program from holding the lock on.
    fd_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0 || ::flock(fd_, LOCK_SH | LOCK_NB) != 0)
      logError("notifications", "cannot mark the game as running in " + file_.string());
  }

  // Whether a game (this process's included) holds the lock.
  bool heldAnywhere() const {
    // Opened without O_CREAT: a lock file that is missing or cannot be opened counts as held by
    // nobody.
    int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // flock() locks belong to the open file, so this second open conflicts even with the shared
    // lock this process holds through fd_. LOCK_NB makes it answer instead of waiting for the game
    // to end, and the close below gives a lock won here straight back.
    bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return !free;
  }

 private:
  std::filesystem::path file_;
  int fd_ = -1;
};

class DesktopNotifications final : public Notifications {
 public:
  explicit DesktopNotifications(const std::filesystem::path& folder)
      : files_(Files::inFolder(folder)), playing_(folder / kPlayingFile) {
    load();
  }

  void registerChannel(const std::string& id, const std::string& name) override {
    // Registering the same channel again, as at every start, does not rewrite the file.
    if (channels_.contains(id) && channels_[id] == name) return;
    channels_[id] = name;
    save();
  }

  void schedule(const Reminder& r) override {
    Reminder& added = reminders_.emplace_back(r);
    added.delivered = false;
    // Once this run has recorded a play, the due time counts from it: a play at 1000000 and an
    // afterPlayMs of 86400000 give 87400000. Before that the caller's fireUnixMs stands until
    // recordPlay() works it out again.
    if (added.afterPlayMs > 0 && lastPlayMs_ > 0) added.fireUnixMs = lastPlayMs_ + added.afterPlayMs;
    save();
  }

  std::vector<Reminder> scheduled() const override { return reminders_; }

  void recordPlay(int64_t nowUnixMs) override {
    playing_.hold();
    lastPlayMs_ = nowUnixMs;
    // Measured on the steady clock, so a change of the system time neither delays nor hurries the
    // next record.
    nextRecord_ = std::chrono::steady_clock::now() + kRecordPlayEvery;
    for (Reminder& r : reminders_) {
      // A reminder with a fixed due time keeps it, and once delivered it stays delivered.
      if (r.afterPlayMs <= 0) continue;
      r.fireUnixMs = nowUnixMs + r.afterPlayMs;
      r.delivered = false;
    }
    save();
  }

  void retext(const std::string& title, const std::string& text) override {
    bool changed = false;
    for (Reminder& r : reminders_) {
      if (r.delivered || (r.title == title && r.text == text)) continue;
      r.title = title, r.text = text, changed = true;
    }
    if (changed) save();
  }

  Delivery deliverDue(int64_t nowUnixMs) override {
    if (playing_.heldAnywhere()) return Delivery::GameRunning;
    const Reminder* due = latestDue(reminders_, nowUnixMs);
    if (!due) return Delivery::NothingDue;
    // Leaves before anything is marked, so the next delivery finds the same reminder due.
    if (!show(*due)) return Delivery::CouldNotShow;
    // With reminders due on days 1, 3 and 7, a delivery on day 5 shows that of day 3 and marks
    // days 1 and 3; day 7 stays open.
    for (Reminder& r : reminders_)
      if (r.fireUnixMs <= nowUnixMs) r.delivered = true;
    save();
    return Delivery::Shown;
  }

  // While the game runs the child is playing: the count starts again now and then, so that
  // nothing falls due during a long play (or after a crash, from much earlier).
  void poll() override {
    // Idle until recordPlay() has run once, so polling alone never turns a process into a running
    // game.
    if (lastPlayMs_ == 0 || std::chrono::steady_clock::now() < nextRecord_) return;
    recordPlay(unixMilliseconds(wallNow()));
  }

 private:
  void load() {
    if (!files_.exists(kScheduleFile)) return;
    auto text = files_.readText(kScheduleFile);
    std::string error;
    std::optional<Json> parsed = text ? parseContentJson(*text, kScheduleFile, error, false) : std::nullopt;
    // Unreadable and unparsable text both end as a null Json, which fails the object test below.
    // The file itself stays as it is until the next save() replaces it.
    Json j = parsed ? std::move(*parsed) : Json();
    if (!j.is_object()) {
      logError("notifications", (error.empty() ? std::string(kScheduleFile) : error) +
                                    ": the reminder schedule is damaged; starting an empty one");
      return;
    }
    // A part that is missing or of the wrong type is passed over, and the others are still read.
    if (auto c = j.find("channels"); c != j.end() && c->is_object())
      for (auto it = c->begin(); it != c->end(); ++it)
        if (it->is_string()) channels_[it.key()] = it->get<std::string>();
    if (auto r = j.find("reminders"); r != j.end() && r->is_array())
      for (const Json& one : *r)
        if (one.is_object()) reminders_.push_back(fromJson(one));
    if (auto p = j.find("lastPlayUnixMs"); p != j.end() && p->is_number_integer())
      storedLastPlayMs_ = p->get<int64_t>();
  }

  // A run that has recorded no play, such as a delivery, writes back the time it loaded; a plain
  // lastPlayMs_ would overwrite the last play with 0.
  void save() const {
    Json j = {{"channels", Json::object()},
              {"reminders", Json::array()},
              {"lastPlayUnixMs", lastPlayMs_ > 0 ? lastPlayMs_ : storedLastPlayMs_}};
    for (const auto& [id, name] : channels_) j["channels"][id] = name;
    for (const Reminder& r : reminders_) j["reminders"].push_back(toJson(r));
    files_.writeText(kScheduleFile, j.dump(2));
  }

  Files files_;
  PlayingLock playing_;
  std::map<std::string, std::string> channels_;
  std::vector<Reminder> reminders_;
  int64_t lastPlayMs_ = 0;        // recorded by this run; 0 until it plays
  int64_t storedLastPlayMs_ = 0;  // as the file has it
  std::chrono::steady_clock::time_point nextRecord_{};
};

detail::ServiceSlot<Notifications>& notificationsSlot() {
  static detail::ServiceSlot<Notifications> s([] { return makeDesktopNotifications(dataFolder()); });
  return s;
}

}  // namespace

// One pass keeps the largest due time so far, and ">=" lets the later entry win a tie: at 500,
// with due times 100, 300, 300 and 700, the third is chosen. The result points into `all`, so it
// must not be used after that vector changes size or is gone.
const Reminder* latestDue(const std::vector<Reminder>& all, int64_t nowUnixMs) {
  const Reminder* latest = nullptr;
  for (const Reminder& r : all)
    if (!r.delivered && r.fireUnixMs <= nowUnixMs && (!latest || r.fireUnixMs >= latest->fireUnixMs)) latest = &r;
  return latest;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the public declaration takes the folder by value
std::unique_ptr<Notifications> makeDesktopNotifications(std::filesystem::path folder) {
  return std::make_unique<DesktopNotifications>(folder);
}

Notifications& notifications() { return notificationsSlot().get(); }
void installNotifications(std::unique_ptr<Notifications> n) { notificationsSlot().install(std::move(n)); }

}  // namespace engine
