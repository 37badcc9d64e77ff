#include "engine/platform/Notifications.h"

#include <libnotify/notify.h>

#include <chrono>
#include <mutex>

#include "engine/core/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/platform/detail/ServiceSlot.h"

namespace engine {

namespace {

constexpr const char* kScheduleFile = "reminders.json";
constexpr auto kCheckEvery = std::chrono::seconds(10);

Json toJson(const Reminder& r) {
  return {{"title", r.title},         {"text", r.text},
          {"smallIcon", r.smallIcon}, {"largeIcon", r.largeIcon},
          {"channel", r.channel},     {"fireUnixMs", r.fireUnixMs},
          {"repeats", r.repeats},     {"cancelOnTap", r.cancelOnTap},
          {"delivered", r.delivered}};
}

Reminder fromJson(const Json& j) {
  Reminder r;
  r.title = j.value("title", "");
  r.text = j.value("text", "");
  r.smallIcon = j.value("smallIcon", "");
  r.largeIcon = j.value("largeIcon", "");
  r.channel = j.value("channel", "");
  r.fireUnixMs = j.value("fireUnixMs", int64_t{0});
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

bool show(const Reminder& r, const std::string& channelName) {
  if (settings().flag("sandboxed")) {
    log("reminder due (sandboxed, not shown): " + r.channel + ": " + r.title);
    return true;
  }
  static std::once_flag once;
  static bool ready = false;
  std::call_once(once, [] { ready = notify_init("Tovendale"); });
  if (!ready) {
    logError("notifications", "the desktop's notification service is not available");
    return false;
  }
  NotifyNotification* n = notify_notification_new(r.title.c_str(), r.text.c_str(), iconFor(r.largeIcon).c_str());
  notify_notification_set_category(n, channelName.c_str());
  GError* error = nullptr;
  bool ok = notify_notification_show(n, &error);
  if (!ok) {
    logError("notifications", std::string("cannot show a reminder: ") + (error ? error->message : "unknown"));
    if (error) g_error_free(error);
  }
  g_object_unref(G_OBJECT(n));
  return ok;
}

class DesktopNotifications final : public Notifications {
 public:
  explicit DesktopNotifications(std::filesystem::path folder) : files_(Files::inFolder(std::move(folder))) { load(); }

  void registerChannel(const std::string& id, const std::string& name) override {
    if (channels_.contains(id) && channels_[id] == name) return;
    channels_[id] = name;
    save();
  }

  void schedule(const Reminder& r) override {
    reminders_.push_back(r);
    reminders_.back().delivered = false;
    save();
  }

  std::vector<Reminder> scheduled() const override { return reminders_; }

  int deliverDue(int64_t nowUnixMs) override {
    int shown = 0;
    for (Reminder& r : reminders_) {
      if (r.delivered || r.fireUnixMs > nowUnixMs) continue;
      auto channel = channels_.find(r.channel);
      if (!show(r, channel != channels_.end() ? channel->second : r.channel)) break;
      r.delivered = true;
      ++shown;
    }
    if (shown > 0) save();
    return shown;
  }

  void poll() override {
    auto now = std::chrono::steady_clock::now();
    if (now < nextCheck_) return;
    nextCheck_ = now + kCheckEvery;
    deliverDue(unixMilliseconds(wallNow()));
  }

 private:
  void load() {
    if (!files_.exists(kScheduleFile)) return;
    auto text = files_.readText(kScheduleFile);
    std::string error;
    std::optional<Json> parsed = text ? parseContentJson(*text, kScheduleFile, error, false) : std::nullopt;
    Json j = parsed ? std::move(*parsed) : Json();
    if (!j.is_object()) {
      logError("notifications", (error.empty() ? std::string(kScheduleFile) : error) +
                                    ": the reminder schedule is damaged; starting an empty one");
      return;
    }
    if (auto c = j.find("channels"); c != j.end() && c->is_object())
      for (auto it = c->begin(); it != c->end(); ++it)
        if (it->is_string()) channels_[it.key()] = it->get<std::string>();
    if (auto r = j.find("reminders"); r != j.end() && r->is_array())
      for (const Json& one : *r)
        if (one.is_object()) reminders_.push_back(fromJson(one));
  }

  void save() const {
    Json j = {{"channels", Json::object()}, {"reminders", Json::array()}};
    for (const auto& [id, name] : channels_) j["channels"][id] = name;
    for (const Reminder& r : reminders_) j["reminders"].push_back(toJson(r));
    files_.writeText(kScheduleFile, j.dump(2));
  }

  Files files_;
  std::map<std::string, std::string> channels_;
  std::vector<Reminder> reminders_;
  std::chrono::steady_clock::time_point nextCheck_{};
};

detail::ServiceSlot<Notifications>& notificationsSlot() {
  static detail::ServiceSlot<Notifications> s([] { return makeDesktopNotifications(dataFolder()); });
  return s;
}

}  // namespace

std::unique_ptr<Notifications> makeDesktopNotifications(std::filesystem::path folder) {
  return std::make_unique<DesktopNotifications>(std::move(folder));
}

Notifications& notifications() { return notificationsSlot().get(); }
void installNotifications(std::unique_ptr<Notifications> n) { notificationsSlot().install(std::move(n)); }

}  // namespace engine
