/*
 * Tests what the hub stores, sends, schedules and takes from settings when the game starts, along
 * with the text format of its stored date. The wall clock is fixed first; then start() stands for
 * a launch by removing any surviving hub, loading the menu and adding a hub with the given scene
 * fields. Preferences and reminders carry over from one launch to the next, which is how a later
 * start is told from the first. Settings, stored values and the clock must be in place before
 * start(), because the hub acts on them while it is being created.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/platform/Clock.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Settings.h"
#include "engine/testing/FakeAnalytics.h"
#include "engine/testing/FakeNotifications.h"
#include "engine/testing/FakeRemoteSettings.h"
#include "engine/testing/Harness.h"
#include "services/AssignAdIds.h"

using engine::testing::Harness;

namespace {

// 2026-03-01 10:00:00 UTC.
const engine::WallTime kFirstStart = engine::fromUnixMilliseconds(1772359200000);

class Hub : public ::testing::Test {
 protected:
  void SetUp() override { at(kFirstStart); }
  // The installed clock reads the member at every call, so wall time stands still until at() is
  // called again, however far h.advance() moves the game.
  void at(engine::WallTime t) {
    now = t;
    engine::setWallClock([this] { return now; });
  }
  // One start of the game: a fresh hub in a fresh scene.
  AssignAdIds& start(const char* fields = "{}") {
    // The last start's hub survives scene changes; a new start of the game has none.
    for (auto* old : h.world().findObjectsOfType<AssignAdIds>(true)) h.world().destroy(&old->gameObject());
    h.world().loadSceneNow("1.MainMenu");
    // Cleared after the old hub is gone and before the new one exists, so retentionValue() can
    // only find an event of this start.
    h.analytics().events.clear();
    std::string scene = std::string(R"({"objects": [{"name": "Hub", "AssignAdIds_Kiv": )") + fields + "}]}";
    h.addObjects(std::string_view(scene));
    h.step();
    return h.component<AssignAdIds>("Hub");
  }
  // Gives the value of the first matching event, which must carry exactly one parameter. The text
  // "(not sent)" keeps a missing event apart from a reported "0".
  std::string retentionValue() const {
    for (auto& e : h.analytics().events)
      if (e.name == "Self Retention" && e.params.size() == 1 && e.params[0].first == "AssignAdIds")
        return e.params[0].second;
    return "(not sent)";
  }

  Harness h;
  engine::WallTime now;
};

TEST_F(Hub, TheFirstStartRecordsTheDateReportsZeroAndSchedulesTenRemindersOnce) {
  engine::settings().set("notificationTitle", "Come back!");
  engine::settings().set("notificationText", "");  // the scene file's text stays
  engine::settings().set("packageId", "org.tovendale.town");
  engine::settings().set("storeAddress", "https://store.example");
  AssignAdIds& hub = start(R"({"pushNotificationDescription": "Friends wait", "rates_us": "stale"})");
  EXPECT_EQ(AssignAdIds::current(), &hub);
  std::string stored = h.prefs().getString("StartDate");
  EXPECT_EQ(stored, std::to_string(encodeLocalTicks(kFirstStart)));
  EXPECT_EQ(stored.front(), '-') << "bit 63 marks a local time";
  EXPECT_EQ(retentionValue(), "0");
  EXPECT_EQ(hub.rateUs, "https://store.example/store/apps/details?id=org.tovendale.town");
  // A reference rather than a copy, so the checks after the second start see reminders whose text
  // was changed in place.
  auto& reminders = h.notifications().reminders;
  ASSERT_EQ(reminders.size(), 10u);
  // Each day counts as 86,400,000 ms from the start, so the reminder for day 3 is due 259,200,000
  // ms after kFirstStart.
  const int days[] = {1, 3, 5, 7, 11, 15, 19, 23, 28, 31};
  for (size_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(reminders[i].channel, "day" + std::to_string(days[i]));
    EXPECT_EQ(reminders[i].fireUnixMs, engine::unixMilliseconds(kFirstStart) + days[i] * 86400000ll);
    EXPECT_EQ(reminders[i].afterPlayMs, days[i] * 86400000ll) << "counted from the last play";
    EXPECT_EQ(reminders[i].title, "Come back!");
    EXPECT_EQ(reminders[i].text, "Friends wait");
    EXPECT_EQ(reminders[i].smallIcon, "icon_0");
    EXPECT_EQ(reminders[i].largeIcon, "icon_1");
    EXPECT_FALSE(reminders[i].repeats);
    EXPECT_FALSE(reminders[i].cancelOnTap);
  }
  EXPECT_EQ(h.notifications().channels.size(), 10u);
  EXPECT_EQ(h.prefs().getInt("AlreadyStarted", 0), 1);
  EXPECT_TRUE(h.world().find("Hub")->transform().parent() == nullptr);

  // 60 hours are 2.5 days, so the value expected below also shows that the days are reported with
  // their fraction and not cut to 2.
  at(kFirstStart + std::chrono::hours(60));
  engine::settings().set("notificationText", "Friends miss you");
  start();
  EXPECT_EQ(h.notifications().reminders.size(), 10u) << "the second start schedules nothing";
  EXPECT_EQ(reminders.back().text, "Friends miss you") << "a changed text reaches the reminders to come";
  EXPECT_EQ(h.prefs().getString("StartDate"), stored) << "written once";
  EXPECT_EQ(retentionValue(), "2.5");
  EXPECT_EQ(h.prefs().getString("StartDate"), stored) << "the days count from the first start, not this one";
}

// Another program locks the store at a later start: the hub must not take the defaults it
// reads for a first start, or its writes would replace the real values once the lock goes.
TEST_F(Hub, AStartOnAStoreAnotherProgramLocksIsNoFirstStart) {
  start();
  const std::string stored = h.prefs().getString("StartDate");
  const std::filesystem::path file = h.prefs().file(), folder = file.parent_path();
  engine::closePreferences();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // In exclusive locking mode SQLite keeps the file lock after COMMIT. The empty transaction is
  // there to take the lock, which then lasts until this connection is closed.
  for (const char* sql : {"PRAGMA locking_mode = EXCLUSIVE", "BEGIN EXCLUSIVE", "COMMIT"})
    ASSERT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  engine::openPreferences(folder);
  ASSERT_FALSE(engine::prefs().known());
  // Emptied so that a reminder scheduled by the locked start would stand out.
  h.notifications().reminders.clear();
  at(kFirstStart + std::chrono::hours(60));
  start();
  EXPECT_TRUE(h.notifications().reminders.empty()) << "scheduled again";
  EXPECT_EQ(retentionValue(), "(not sent)") << "no days since a start that is not known";
  // Closing the connection releases the lock. The reopened store must still hold the values of the
  // first start, which proves that the start in between overwrote neither.
  sqlite3_close(other);
  engine::openPreferences(folder);
  EXPECT_EQ(engine::prefs().getString("StartDate"), stored);
  EXPECT_EQ(engine::prefs().getInt("AlreadyStarted", 0), 1);
}

TEST_F(Hub, TheStoredDateKeepsTheTickFormat) {
  // The Unix epoch is 621355968000000000 ticks with bit 63 set. Read as a signed 64-bit number
  // that is negative, which is why the stored text begins with a minus sign.
  EXPECT_EQ(encodeLocalTicks(engine::fromUnixMilliseconds(0)),
            static_cast<int64_t>(621355968000000000ull | (1ull << 63)));
  for (engine::WallTime t : {kFirstStart, engine::fromUnixMilliseconds(0), kFirstStart + std::chrono::milliseconds(7)})
    EXPECT_EQ(decodeLocalTicks(std::to_string(encodeLocalTicks(t))), t);
  // A UTC-kind value (bit 62) of the same instant reads back as that instant too.
  EXPECT_EQ(decodeLocalTicks(std::to_string(621355968000000000ll | (1ll << 62))), engine::fromUnixMilliseconds(0));
  // Empty text, words, trailing characters and a number too large for 64 bits must all end in the
  // same exception type, so a caller has one failure to handle.
  for (const char* bad : {"", "soon", "12x", "99999999999999999999"})
    EXPECT_THROW(decodeLocalTicks(bad), std::invalid_argument) << bad;
}

// A bad date stops the steps that depend on the sequence, yet the hub stays registered as
// current() and nothing is logged as an error.
TEST_F(Hub, AnUnreadableStartDateEndsTheCreationSequenceQuietly) {
  h.prefs().setString("StartDate", "not a date");
  AssignAdIds& hub = start();
  EXPECT_EQ(AssignAdIds::current(), &hub);
  EXPECT_EQ(retentionValue(), "(not sent)");
  EXPECT_TRUE(hub.rateUs.empty()) << "later steps do not run";
  EXPECT_TRUE(h.notifications().reminders.empty());
  // After a normal start a counter of 4 would be stored about three seconds later, so 3.5 seconds
  // are enough to show that the refresh never began.
  h.remoteSettings().values = {{"updateCounter", 4}};
  h.advance(3.5f);
  EXPECT_EQ(h.prefs().getInt("updateCounter", 0), 0) << "no settings refresh either";
  EXPECT_TRUE(h.errors().empty());
}

TEST_F(Hub, TheSettingsRefreshMirrorsOnlyARisingCounterThreeSecondsLater) {
  struct Case {
    const char* name;
    int stored;  // -1: absent
    engine::Json remote;
    bool sceneFlag;
    int wantCounter, wantShow;
    bool wantFlag;
  };
  // With 3 stored and 5 remote, the counter becomes 5, Show_Kiv is copied and the flag follows it,
  // even from true to false. An equal or lower remote counter leaves the stored values and the
  // scene's flag alone. A wanted -1 means that the key must be absent.
  const Case cases[] = {
      {"rises", 3, {{"updateCounter", 5}, {"Show_Kiv", 1}}, false, 5, 1, true},
      {"rises to zero show", 3, {{"updateCounter", 5}, {"Show_Kiv", 0}}, true, 5, 0, false},
      {"equal", 5, {{"updateCounter", 5}, {"Show_Kiv", 1}}, true, 5, -1, true},
      {"lower", 7, {{"updateCounter", 5}, {"Show_Kiv", 1}}, false, 7, -1, false},
      {"service unavailable", -1, engine::Json::object(), false, -1, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Must come before the counter is stored. It also removes StartDate and AlreadyStarted, so
    // each case runs as a first start.
    h.prefs().deleteAll();
    if (c.stored >= 0) h.prefs().setInt("updateCounter", c.stored);
    h.remoteSettings().values = c.remote;
    AssignAdIds& hub = start(c.sceneFlag ? R"({"Kiv_Promotion": true})" : "{}");
    h.advance(2.9f);
    EXPECT_EQ(h.prefs().hasKey("Show_Kiv"), false) << "not before 3 seconds";
    // 2.9 + 0.2 = 3.1 seconds, just past the delay.
    h.advance(0.2f);
    EXPECT_EQ(h.prefs().getInt("updateCounter", -1), c.wantCounter);
    EXPECT_EQ(h.prefs().getInt("Show_Kiv", -1), c.wantShow);
    EXPECT_EQ(hub.selfPromotion, c.wantFlag);
  }
}

TEST_F(Hub, SettingsGiveTheAddressesAndTextsAndTheSceneKeepsWhatTheyLeaveOut) {
  engine::settings().set("moreGamesAddress", "https://games.example");
  engine::settings().set("gifPromotionAddress", "https://cdn.example/gif.json");
  // An empty setting counts as left out, so the scene's privacy address has to survive, while the
  // scene's moreGames gives way to a setting that has a value.
  engine::settings().set("privacyPolicyAddress", "");
  AssignAdIds& hub = start(R"({"privacypolicy": "https://scene.example/privacy", "moreGames": "https://old"})");
  EXPECT_EQ(hub.moreGames, "https://games.example");
  EXPECT_EQ(hub.gifAdsDropboxLink, "https://cdn.example/gif.json");
  EXPECT_EQ(hub.privacypolicy, "https://scene.example/privacy");
  hub.sendAnalytics("Tapped", "from", "menu");
  hub.sendAnalytics("Bare");
  auto& events = h.analytics().events;
  ASSERT_GE(events.size(), 2u);
  // Counted from the back, because the start itself has already sent events.
  EXPECT_EQ(events[events.size() - 2].params, (engine::EventParams{{"from", "menu"}}));
  EXPECT_TRUE(events.back().params.empty());
}

}  // namespace
