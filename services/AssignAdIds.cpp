/*
 * Holds the game's addresses and texts and does the start-up work that depends on them. On waking
 * it takes settings, reports the time since the first start, schedules or rewords reminders, and a
 * few seconds later checks remote settings for a newer counter. The preference store carries the
 * state between starts: the first date, a flag that reminders were scheduled, and the last counter
 * taken. Dates are stored as one number, with the tick count in the low 62 bits and the kind of
 * time in the top two.
 */
#include "services/AssignAdIds.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Translation.h"
#include "engine/core/World.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Outside.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/RemoteSettings.h"
#include "engine/platform/Settings.h"
#include "services/GeneralScript.h"

engine::Ref<AssignAdIds> AssignAdIds::current() {
  // When several exist, the last one in the returned list wins; with none the result is null.
  std::vector<AssignAdIds*> all = engine::world().findObjectsOfType<AssignAdIds>(true);
  return all.empty() ? nullptr : all.back();
}

namespace {

constexpr int64_t kTicksTo1970 = 621355968000000000;  // 100 ns ticks from year 1 to 1970
constexpr int64_t kMaxTicks = 3155378975999999999;    // the last tick of year 9999
constexpr uint64_t kLocalKind = 1ull << 63, kUtcKind = 1ull << 62, kTickMask = (1ull << 62) - 1;
constexpr int64_t kMsPerDay = 86400000;
constexpr int kReminderDays[] = {1, 3, 5, 7, 11, 15, 19, 23, 28, 31};

int64_t ticksOf(engine::WallTime t) {
  // Division by 100 turns nanoseconds into ticks, so one second is 10,000,000 ticks and anything
  // finer than 100 ns is dropped.
  auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
  return ns / 100 + kTicksTo1970;
}

engine::WallTime timeOfTicks(int64_t ticks) {
  return engine::WallTime(
      std::chrono::duration_cast<engine::WallTime::duration>(std::chrono::nanoseconds((ticks - kTicksTo1970) * 100)));
}

// "2.12:00:00" (days.hours:minutes:seconds), or "12:00:00" under a day.
std::string durationText(double seconds) {
  bool negative = seconds < 0;
  // The sign is set aside and fractions are cut off, so the divisions work on a whole,
  // non-negative count: 90061.9 s gives "1.01:01:01".
  auto total = static_cast<long long>(std::fabs(seconds));
  long long days = total / 86400, h = total / 3600 % 24, m = total / 60 % 60, s = total % 60;
  char text[64];
  if (days > 0) std::snprintf(text, sizeof text, "%s%lld.%02lld:%02lld:%02lld", negative ? "-" : "", days, h, m, s);
  else std::snprintf(text, sizeof text, "%s%02lld:%02lld:%02lld", negative ? "-" : "", h, m, s);
  return text;
}

}  // namespace

int64_t encodeLocalTicks(engine::WallTime t) {
  int64_t ticks = ticksOf(t);
  // A time before year 1 has negative ticks; adding 2^62 makes them fit the low 62 bits, and
  // decodeLocalTicks takes it off again.
  if (ticks < 0) ticks += int64_t{1} << 62;
  // The local mark is the sign bit, so the returned number is negative and its stored text begins
  // with a minus.
  return static_cast<int64_t>(static_cast<uint64_t>(ticks) | kLocalKind);
}

engine::WallTime decodeLocalTicks(const std::string& text) {
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be one number within range: an empty string, "12x" or too many digits
  // all throw.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty())
    throw std::invalid_argument("StartDate '" + text + "' is not a stored date");
  auto bits = static_cast<uint64_t>(value);
  auto ticks = static_cast<int64_t>(bits & kTickMask);
  if (bits & kLocalKind) {
    // No valid date lies above kMaxTicks, so a larger count can only be a negative one that was
    // shifted on encoding.
    if (ticks > kMaxTicks) ticks -= int64_t{1} << 62;
    return timeOfTicks(ticks);
  }
  if (bits & kUtcKind) return timeOfTicks(ticks);
  // A time of no kind is a local wall-clock reading.
  engine::WallTime wall = timeOfTicks(ticks);
  // At an offset of 7200 s a reading of 12:00 becomes 10:00 UTC, which makes it comparable with
  // wallNow().
  return wall - std::chrono::seconds(engine::localOffsetSeconds(wall));
}

void AssignAdIds::awake() {
  // Settings come first because the reminders below use the title and text they may replace.
  takeSettings();
  // The steps share one try block: the first exception is reported and the steps after it are
  // skipped for this start.
  try {
    engine::world().dontDestroyOnLoad(gameObject());
    sendRetentionAnalytics();
    rateUs = engine::storePageAddress(engine::ownPackageId());
    setupNotificationForAMonth();
    startRoutine(callForUpdateAdIds());
  } catch (const std::exception& e) {
    GeneralScript::sendExceptionEmail(e.what(), "function not set");
  }
}

void AssignAdIds::takeSettings() {
  auto take = [](std::string& field, const char* key) {
    std::string v = engine::settings().text(key);
    // An empty setting leaves the field's present value in place.
    if (!v.empty()) field = v;
  };
  take(moreGames, "moreGamesAddress");
  take(privacypolicy, "privacyPolicyAddress");
  take(gifAdsDropboxLink, "gifPromotionAddress");
  take(loadingScreenLink, "selfPromotionAddress");
  take(nativeAdsLink, "promoTilesAddress");
  take(moreAppsLink, "moreAppsAddress");
  take(textToShare, "shareText");
  take(pushNotificationTitle, "notificationTitle");
  take(pushNotificationDescription, "notificationText");
  take(accountName, "accountName");
}

void AssignAdIds::sendAnalytics(const std::string& eventName, const std::string& callingFrom,
                                const std::string& anyValue) {
  // The caller's name is the parameter's key, so the retention report carries a single pair such
  // as AssignAdIds with "2.5".
  engine::analytics().send(eventName, {{callingFrom, anyValue}});
}

void AssignAdIds::sendAnalytics(const std::string& eventName) { engine::analytics().send(eventName); }

void AssignAdIds::sendRetentionAnalytics() {
  auto& prefs = engine::prefs();
  // Unknown is no first start: a date written now would replace the real one.
  if (!prefs.known()) return engine::log("retention: the store cannot be read now; no report this start");
  // The date is written only when the key is absent, then read back through the same decoding as
  // on later starts; a first start therefore reports nearly 0 days.
  if (!prefs.hasKey("StartDate")) prefs.setString("StartDate", std::to_string(encodeLocalTicks(engine::wallNow())));
  oldDate = decodeLocalTicks(prefs.getString("StartDate"));
  engine::logDebug("oldDate: " + engine::localDateText(oldDate));
  currentDate = engine::wallNow();
  engine::logDebug("Date : " + engine::localDateText(currentDate));
  double seconds = std::chrono::duration<double>(currentDate - oldDate).count();
  double days = seconds / 86400;
  engine::logDebug("Difference: " + durationText(seconds) +
                   " : Days : " + std::to_string(static_cast<long long>(days)));
  char value[32];
  // The report keeps the fraction, so 216000 s is sent as 2.5, while the debug line above shows 2.
  std::snprintf(value, sizeof value, "%.15g", days);
  sendAnalytics("Self Retention", "AssignAdIds", value);
}

void AssignAdIds::setupNotificationForAMonth() {
  // Unknown is no first start: a store another program locks would schedule them twice.
  if (!engine::prefs().known()) return;
  auto& n = engine::notifications();
  // In the language the game speaks now: texts changed since the schedule was made, or a
  // language picked since, reach the reminders still to come.
  std::string title = engine::tr(pushNotificationTitle), text = engine::tr(pushNotificationDescription);
  // Once the reminders have been scheduled, later starts only replace their wording and add none.
  if (engine::prefs().getInt("AlreadyStarted", 0) != 0) return n.retext(title, text);
  engine::Reminder r{.title = title,
                     .text = text,
                     .smallIcon = "icon_0",
                     .largeIcon = "icon_1",
                     .repeats = false,
                     .cancelOnTap = false};
  int64_t now = engine::unixMilliseconds(engine::wallNow());
  for (int day : kReminderDays) {
    r.channel = "day" + std::to_string(day);
    n.registerChannel(r.channel, "Reminder after " + std::to_string(day) + (day == 1 ? " day" : " days"));
    // Counted from the last play, not from this first start: "misses you" after a day away.
    r.afterPlayMs = day * kMsPerDay;
    r.fireUnixMs = now + r.afterPlayMs;
    n.schedule(r);
  }
  // The flag is set after the loop, so if scheduling throws, the next start tries again.
  engine::prefs().setInt("AlreadyStarted", 1);
}

engine::Routine<> AssignAdIds::callForUpdateAdIds() {
  co_await engine::wait(3.0f);
  updateAdIds();
}

void AssignAdIds::updateAdIds() {
  auto& prefs = engine::prefs();
  int remote = engine::remoteSettings().getInt("updateCounter", 0);
  // Only a higher remote counter is taken: with 4 stored, 5 goes on, while 4 or a missing value,
  // read as 0, changes nothing.
  if (remote <= prefs.getInt("updateCounter", 0)) return;
  prefs.setInt("updateCounter", remote);
  prefs.setInt("Show_Kiv", engine::remoteSettings().getInt("Show_Kiv", 0));
  selfPromotion = prefs.getInt("Show_Kiv", 0) != 0;
}

// Registered names may differ from the members, as "Kiv_Promotion" does for selfPromotion and
// "rates_us" for rateUs, so renaming a member must leave its string alone.
void AssignAdIds::reflect(engine::TypeInfo<AssignAdIds>& t) {
  t.field("TestingInEditor", &AssignAdIds::testingInEditor)
      .field("Kiv_Promotion", &AssignAdIds::selfPromotion)
      .field("videoClipAccount", &AssignAdIds::videoClipAccount)
      .field("accountName", &AssignAdIds::accountName)
      .field("accountIcon", &AssignAdIds::accountIcon)
      .field("moreGames", &AssignAdIds::moreGames)
      .field("privacypolicy", &AssignAdIds::privacypolicy)
      .field("rates_us", &AssignAdIds::rateUs)
      .field("nativeAdsLink", &AssignAdIds::nativeAdsLink)
      .field("loadingScreenLink", &AssignAdIds::loadingScreenLink)
      .field("gifAdsDropboxLink", &AssignAdIds::gifAdsDropboxLink)
      .field("moreAppsLink", &AssignAdIds::moreAppsLink)
      .field("textToShare", &AssignAdIds::textToShare)
      .field("pushNotificationTitle", &AssignAdIds::pushNotificationTitle)
      .field("pushNotificationDescription", &AssignAdIds::pushNotificationDescription)
      .method("UpdateAdIds", &AssignAdIds::updateAdIds);
}

TOVENDALE_COMPONENT_NAMED(AssignAdIds, "AssignAdIds_Kiv");
