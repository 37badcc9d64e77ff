// The real platform services against real peers: loopback HTTP servers, files, sockets.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/InternetUse.h"
#include "engine/platform/Network.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Outside.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/RemoteSettings.h"
#include "engine/platform/Settings.h"
#include "tests/engine/platform/LoopbackServer.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

using test::LoopbackServer;
using test::TempFolder;

// Polls the platform until `done` holds or `limitSeconds` of real time passed.
template <class F>
bool pollUntil(F done, double limitSeconds = 10) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
  while (!done() && std::chrono::steady_clock::now() < end) {
    pollPlatform();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Asks once more, so a condition fulfilled in the last round still counts. `done` is therefore
  // called again after it has held, and has to allow that.
  return done();
}

// Reads a file with one JSON value on each line; a file that is not there gives an empty list.
std::vector<Json> jsonLines(const std::filesystem::path& file) {
  std::vector<Json> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(Json::parse(line));
  return out;
}

class PlatformServices : public ::testing::Test {
 protected:
  // Settings and log belong to the whole process, so what an earlier test left in them is replaced
  // before this one starts.
  void SetUp() override {
    installHttp(nullptr);
    installSettings(Settings{});
    logging::clear();
    // The parents' choice is read from the store: this test's own, never the user's.
    openPreferences(folder / "prefs");
  }
  // Runs before the member `folder` is destroyed, so the store is closed while its files still
  // exist.
  void TearDown() override {
    closePreferences();
    installSettings(Settings{});
  }
  TempFolder folder;
};

TEST_F(PlatformServices, SettingsReadTheFileThenTheEnvironmentThenTheCommandLine) {
  std::ofstream(folder / "settings.json") << R"(// comment
    {"packageId": "org.a", "parentalGate": true, "storeAddress": "https://s.example/"})";
  ::setenv("TOVENDALE_SET", "packageId=org.b;broken;parentalGate=off", 1);
  // The variable holds entries parted by semicolons. "broken" has no equals sign and is reported,
  // yet the entry after it still takes effect.
  loadSettings(folder.path());
  ::unsetenv("TOVENDALE_SET");
  EXPECT_EQ(settings().text("packageId"), "org.b");
  // The default is true, so false can only come from the "off" in the environment, which also
  // beats the file's true.
  EXPECT_FALSE(settings().flag("parentalGate", true));
  EXPECT_TRUE(logging::containsError("ignored 'broken'"));
  std::string error;
  // An entry without a key is refused through the return value, and the settings stay usable for
  // the next one.
  EXPECT_FALSE(settings().apply("=x", &error));
  EXPECT_TRUE(settings().apply("packageId=org.c d&e"));
  // The space becomes %20 and the ampersand %26; left as it is, the ampersand would end the id and
  // begin another query parameter.
  EXPECT_EQ(storePageAddress(ownPackageId()), "https://s.example/store/apps/details?id=org.c%20d%26e");
  EXPECT_EQ(settings().text("absent", "dflt"), "dflt");
  EXPECT_TRUE(settings().flag("absent", true));
}

TEST_F(PlatformServices, ASwitchThatIsNoSwitchIsSaidOnceAndTakesItsSafeValue) {
  // A number, a text that is neither on nor off, and an object: three ways for a switch to be
  // wrong, and each read gives the default its caller passed.
  installSettings(Settings(Json{{"sandboxed", 5}, {"parentalGate", "nope"}, {"useInternet", {{"a", 1}}}}));
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(settings().flag("sandboxed", false));
    EXPECT_TRUE(settings().flag("parentalGate", true));
    EXPECT_FALSE(settings().flag("useInternet", false));
  }
  // Three rounds over three keys make nine reads, but a key is reported at its first bad read
  // only, which leaves three lines.
  size_t said = 0;
  for (const LogLine& line : logging::lines()) said += line.text.find("not a switch") != std::string::npos;
  EXPECT_EQ(said, 3u) << "once per key";
  EXPECT_TRUE(logging::containsError("'sandboxed' is 5, not a switch"));
  EXPECT_TRUE(logging::containsError("'parentalGate' is \"nope\", not a switch"));
}

// Every JSON the game reads from outside its content is nested no deeper than content may be.
TEST_F(PlatformServices, DeeplyNestedSettingsCachesAndAnswersAreRefusedNamingTheirFile) {
  // 100,000 open brackets are enough to exhaust the stack of a parser that calls itself for each
  // level, so the depth has to be limited while reading.
  const std::string nested = std::string(100000, '[') + std::string(100000, ']');
  std::ofstream(folder / "settings.json") << R"({"packageId": "org.a", "storeAddress": )" << nested << "}";
  loadSettings(folder.path());
  EXPECT_EQ(settings().text("storeAddress", "none"), "none");
  EXPECT_TRUE(logging::containsError("settings.json: nested deeper than"));

  // A value that is a list or an object is no text, however shallow.
  installSettings(Settings(Json{{"storeAddress", {{"a", 1}}}}));
  EXPECT_EQ(settings().text("storeAddress", "none"), "none");
  EXPECT_TRUE(logging::containsError("'storeAddress' must be a text"));

  for (const char* file : {"remote-settings.json", "reminders.json"}) {
    TempFolder data;
    std::ofstream(data / file) << R"({"updateCounter": 5, "reminders": )" << nested << "}";
    logging::clear();
    // Both readers open the same folder and the file's name decides which of them meets the
    // nesting. They read on creation, so the error is there without any poll.
    auto remote = makeRemoteSettings(data.path(), "");
    auto reminders = makeDesktopNotifications(data.path());
    EXPECT_EQ(remote->getInt("updateCounter", 0), 0) << file;
    EXPECT_TRUE(logging::containsError(std::string(file) + ": nested deeper than")) << file;
  }

  LoopbackServer server;
  server.server().Get("/deep", [&](const httplib::Request&, httplib::Response& r) {
    // The counter stands before the nested part, so the default 0 read below shows that nothing
    // from a refused answer is kept, not even what was parsed first.
    r.set_content(R"({"updateCounter": 5, "x": )" + nested + "}", "application/json");
  });
  TempFolder fetched;
  auto remote = makeRemoteSettings(fetched.path(), server.url("/deep"));
  remote->refresh();
  ASSERT_TRUE(pollUntil([&] {
    // pollUntil drives the platform only; the settings object needs its own poll to take in the
    // answer.
    remote->poll();
    return !remote->fetching();
  }));
  remote->poll();
  EXPECT_EQ(remote->getInt("updateCounter", 0), 0);
  EXPECT_TRUE(logging::containsError(server.url("/deep") + ": nested deeper than"));
  EXPECT_FALSE(std::filesystem::exists(fetched / "remote-settings.json")) << "nothing deep is cached";
}

TEST_F(PlatformServices, RemoteSettingsAreFetchedCachedAndDefaultWhenTheServerFails) {
  LoopbackServer server;
  // The handler holds the answer and the status by reference, so changing `status` later makes the
  // same running server fail.
  std::string answer = R"({"updateCounter": 5, "Show_Kiv": 1, "showAds": true, "half": 2.5})";
  int status = 200;
  server.server().Get("/settings", [&](const httplib::Request&, httplib::Response& r) {
    r.status = status;
    r.set_content(answer, "application/json");
  });
  server.server().Get("/slow", [](const httplib::Request&, httplib::Response& r) {
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    r.set_content("{}", "application/json");
  });
  server.server().Get("/dropped", [](const httplib::Request&, httplib::Response& r) {
    // Announces 100 bytes, sends 5 and gives up, so the client sees a body cut off in the middle.
    r.set_content_provider(100, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
      sink.write("{\"upd", 5);
      return false;
    });
  });

  auto remote = makeRemoteSettings(folder.path(), server.url("/settings"));
  EXPECT_EQ(remote->getInt("updateCounter", 0), 0) << "nothing fetched yet";
  remote->refresh();
  ASSERT_TRUE(pollUntil([&] {
    remote->poll();
    return !remote->fetching();
  }));
  remote->poll();
  EXPECT_EQ(remote->getInt("updateCounter", 0), 5);
  EXPECT_EQ(remote->getInt("Show_Kiv", 0), 1);
  EXPECT_TRUE(remote->getBool("showAds", false));
  // 2.5 is not rounded to 2 or 3: the caller's 7 comes back.
  EXPECT_EQ(remote->getInt("half", 7), 7) << "not a whole number";
  EXPECT_FALSE(remote->getBool("updateCounter", false)) << "another kind: the default";

  // A failing server leaves the last good answer in place, also after a restart.
  status = 500;
  // A second object on the same folder stands for a restart; its 5 can only come from the cache,
  // as the server now answers 500.
  auto restarted = makeRemoteSettings(folder.path(), server.url("/settings"));
  restarted->refresh();
  ASSERT_TRUE(pollUntil([&] { return !restarted->fetching(); }));
  restarted->poll();
  EXPECT_EQ(restarted->getInt("updateCounter", 0), 5);
  EXPECT_TRUE(logging::containsError("HTTP 500"));

  for (const char* path : {"/slow", "/dropped"}) {
    // A folder of its own, because the cached 5 in the shared one would hide what a failed first
    // fetch gives.
    TempFolder fresh;
    // The slow answer takes 0.7 seconds, so a limit of 0.3 seconds ends the fetch well before it
    // arrives.
    auto r = makeRemoteSettings(fresh.path(), server.url(path), {.timeoutSeconds = 0.3});
    r->refresh();
    ASSERT_TRUE(pollUntil([&] { return !r->fetching(); })) << path;
    r->poll();
    EXPECT_EQ(r->getInt("updateCounter", 0), 0) << path;
    EXPECT_FALSE(r->getBool("showAds", false)) << path;
  }
  auto unreachable = makeRemoteSettings(folder.path() / "none", "");
  unreachable->refresh();
  EXPECT_FALSE(unreachable->fetching()) << "no address: nothing to fetch";
}

TEST_F(PlatformServices, AnalyticsPostsEveryEventOnceInOrderAndRetriesAcrossRestarts) {
  LoopbackServer server;
  std::vector<Json> received;
  // The handler runs on the server's thread while the test reads `received`, so both sides take
  // this lock.
  std::mutex m;
  int failuresLeft = 1;
  server.server().Post("/events", [&](const httplib::Request& q, httplib::Response& r) {
    std::lock_guard lock(m);
    // The first post is turned away with a 500 and not recorded, so its event reaches `received`
    // only when it is sent again.
    if (failuresLeft > 0) {
      --failuresLeft;
      r.status = 500;
      return;
    }
    received.push_back(Json::parse(q.body));
  });
  {
    // The server is not there yet: the events wait in the queue when the game stops.
    auto a = makeFileAnalytics(folder.path(), "http://127.0.0.1:1/events", 0.01);
    a->send("Self Retention", {{"AssignAdIds", "0.5"}});
    a->send("Tapped");
    // Polls for about 100 milliseconds, so that posting is really tried and fails before the
    // object is destroyed with both events unsent.
    for (int i = 0; i < 20; ++i) {
      a->poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  auto b = makeFileAnalytics(folder.path(), server.url("/events"), 0.01);
  b->send("Third", {{"k", "v"}});
  // Three events are expected from `b` although it was given one: the two that `a` left in the
  // folder come first.
  ASSERT_TRUE(pollUntil([&] {
    b->poll();
    std::lock_guard lock(m);
    return received.size() == 3;
  }));
  // Goes on polling after the third event, so that a repeated post would have time to arrive and
  // be counted.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  for (int i = 0; i < 20; ++i) {
    pollPlatform();
    b->poll();
  }
  std::lock_guard lock(m);
  ASSERT_EQ(received.size(), 3u) << "a 500 is retried, nothing is sent twice";
  EXPECT_EQ(received[0]["event"], "Self Retention");
  EXPECT_EQ(received[0]["params"]["AssignAdIds"], "0.5");
  EXPECT_EQ(received[1]["event"], "Tapped");
  EXPECT_EQ(received[2]["params"]["k"], "v");
  // An event's file leaves the queue once the server has accepted it; one left behind would be
  // posted again at the next start.
  EXPECT_EQ(Files::inFolder(folder.path()).listFolder("analytics-queue")->size(), 0u);
  auto lines = jsonLines(folder / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 3u);
  for (const Json& e : lines) {
    std::set<std::string> keys;
    // The whole set of keys is compared, so any field added to an event fails here until this list
    // is changed on purpose.
    for (auto it = e.begin(); it != e.end(); ++it) keys.insert(it.key());
    EXPECT_EQ(keys, (std::set<std::string>{"event", "params", "time"})) << "no machine, user or install identifier";
  }
}

TEST_F(PlatformServices, TheAnalyticsFileAfterACrashHoldsEveryEventOnce) {
  pid_t child = ::fork();
  if (child == 0) {
    auto a = makeFileAnalytics(folder.path(), "");
    for (int i = 0; i < 40; ++i) a->send("Event", {{"n", std::to_string(i)}});
    // Abort runs no destructors, so the 40 lines must have reached the file during the calls to
    // send and not at closing.
    std::abort();
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // Ending by a signal shows that the child got as far as the abort.
  ASSERT_TRUE(WIFSIGNALED(status));
  auto lines = jsonLines(folder / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 40u);
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i]["params"]["n"], std::to_string(i));
}

TEST_F(PlatformServices, AnalyticsKeepsOnlyTheNewestEventsAndPostsNothingWhileTheInternetIsOff) {
  // An address beyond this machine, never contacted: the setting is off.
  auto a = makeFileAnalytics(folder.path(), "https://analytics.example/events");
  // More than twice the kept number, so a file that was never shortened would be far over the
  // limit checked below.
  size_t sent = kKeptAnalyticsEvents * 2 + 7;
  for (size_t i = 0; i < sent; ++i) a->send("Event", {{"n", std::to_string(i)}});
  a->poll();
  EXPECT_EQ(http().running(), 0u) << "nothing posted";
  auto queued = Files::inFolder(folder.path()).listFolder("analytics-queue");
  EXPECT_TRUE(!queued || queued->empty()) << "nothing waits to be sent later either";
  auto lines = jsonLines(folder / "analytics.jsonl");
  // The file may run over the kept number by up to a third, but it must not fall below it.
  ASSERT_LE(lines.size(), kKeptAnalyticsEvents + kKeptAnalyticsEvents / 3);
  ASSERT_GE(lines.size(), kKeptAnalyticsEvents);
  EXPECT_EQ(lines.back()["params"]["n"], std::to_string(sent - 1)) << "the oldest are dropped first";

  // Allowed, the queue stays bounded while the peer cannot be reached.
  settings().set("useInternet", "true");
  settings().set("sandboxed", "false");
  auto b = makeFileAnalytics(folder.path() / "b", "http://127.0.0.1:1/events", 1000);
  for (size_t i = 0; i < sent; ++i) b->send("Event", {{"n", std::to_string(i)}});
  auto waiting = Files::inFolder(folder.path() / "b").listFolder("analytics-queue");
  ASSERT_TRUE(waiting);
  EXPECT_EQ(waiting->size(), kKeptAnalyticsEvents);
  // The listing has to put the oldest event first, which holds when file names sort in the order
  // of sending.
  auto oldest = Files::inFolder(folder.path() / "b").readText("analytics-queue/" + waiting->front().name);
  ASSERT_TRUE(oldest);
  // If 10 were kept, 27 would be sent and 17 to 26 would remain, so the oldest waiting one is
  // number 27 - 10 = 17.
  EXPECT_EQ(Json::parse(*oldest)["params"]["n"], std::to_string(sent - kKeptAnalyticsEvents));
}

constexpr int64_t kDay = 86400000;

// A game run that schedules the reminders of `days` and plays at `playUnixMs`, then ends.
void playOnce(const std::filesystem::path& folder, int64_t playUnixMs, std::initializer_list<int> days = {}) {
  // The object lives for this call only, and its end is the end of the game run. Without `days`
  // nothing is scheduled and only the time of play is recorded.
  auto game = makeDesktopNotifications(folder);
  for (int day : days)
    game->schedule({.title = "T",
                    .text = "X",
                    .largeIcon = "icon_1",
                    .channel = "day" + std::to_string(day),
                    .fireUnixMs = playUnixMs + day * kDay,
                    .afterPlayMs = day * kDay});
  game->recordPlay(playUnixMs);
}

TEST_F(PlatformServices, RemindersCountFromTheLastPlayAndALongAbsenceBringsOnlyTheLatest) {
  settings().set("sandboxed", "true");  // logged instead of shown on this machine's desktop
  playOnce(folder.path(), 0, {1, 3, 5});
  // The reminders count from this play, so they move from days 1, 3 and 5 to days 11, 13 and 15.
  playOnce(folder.path(), 10 * kDay);  // played again ten days later

  auto timer = makeDesktopNotifications(folder.path());
  ASSERT_EQ(timer->scheduled().size(), 3u);
  EXPECT_EQ(timer->scheduled()[2].largeIcon, "icon_1");
  EXPECT_EQ(timer->deliverDue(10 * kDay + kDay / 6), Delivery::NothingDue) << "four hours after the play";
  // On day 12 only the first reminder, due on day 11, has come up.
  EXPECT_EQ(timer->deliverDue(12 * kDay), Delivery::Shown);
  EXPECT_TRUE(logging::contains("day1: T"));
  EXPECT_EQ(timer->deliverDue(12 * kDay + 1), Delivery::NothingDue) << "one a run, shown once";

  logging::clear();
  // By day 50 those of days 13 and 15 are both due. The later one is shown and the earlier one is
  // dropped with it.
  EXPECT_EQ(makeDesktopNotifications(folder.path())->deliverDue(50 * kDay), Delivery::Shown);
  EXPECT_TRUE(logging::contains("day5: T")) << "forty days away: the latest one";
  EXPECT_FALSE(logging::contains("day3"));
  EXPECT_EQ(makeDesktopNotifications(folder.path())->deliverDue(51 * kDay), Delivery::NothingDue)
      << "the older ones were passed over, not piled up";

  // A play on day 60 sets all three going again, so the first is due on day 61 although it was
  // shown before.
  playOnce(folder.path(), 60 * kDay);
  EXPECT_EQ(makeDesktopNotifications(folder.path())->deliverDue(61 * kDay), Delivery::Shown)
      << "a new play starts the count again";
}

TEST_F(PlatformServices, NoReminderWhileTheGamePlaysAndChangedTextsReachTheOnesToCome) {
  settings().set("sandboxed", "true");
  playOnce(folder.path(), 0, {1, 3});
  {
    auto game = makeDesktopNotifications(folder.path());
    // Playing at day 0.5 moves the two reminders to days 1.5 and 3.5.
    game->recordPlay(kDay / 2);
    // Both are due by day 5, but `game` is still alive, so a second object on the same folder
    // shows neither. The closing brace ends the run.
    EXPECT_EQ(makeDesktopNotifications(folder.path())->deliverDue(5 * kDay), Delivery::GameRunning);
    game->retext("Come back", "Y");
  }
  logging::clear();
  EXPECT_EQ(makeDesktopNotifications(folder.path())->deliverDue(2 * kDay), Delivery::Shown);
  EXPECT_TRUE(logging::contains("day1: Come back"));
  // This title outweighs the one given to retext, and it is looked up when the reminder is shown,
  // not when it was scheduled.
  settings().set("notificationTitle", "Friends are waiting");
  EXPECT_EQ(makeDesktopNotifications(folder.path())->deliverDue(4 * kDay), Delivery::Shown);
  EXPECT_TRUE(logging::contains("day3: Friends are waiting")) << "the settings' text at the moment it is shown";

  std::ofstream(folder / "reminders.json") << "{broken";
  // A file that cannot be parsed counts as no reminders at all.
  EXPECT_TRUE(makeDesktopNotifications(folder.path())->scheduled().empty());
}

TEST_F(PlatformServices, AReminderThatCannotBeShownStaysDue) {
  settings().set("sandboxed", "false");
  playOnce(folder.path(), 0, {1});
  // A session bus that is not there: the desktop's notification service cannot be reached.
  ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (folder / "no-bus").string()).c_str(), 1);
  auto timer = makeDesktopNotifications(folder.path());
  EXPECT_EQ(timer->deliverDue(2 * kDay), Delivery::CouldNotShow);
  // A new object reads the folder again, so the reminder must still be due on disk: it may be
  // marked as shown only after the desktop has accepted it.
  ASSERT_NE(latestDue(makeDesktopNotifications(folder.path())->scheduled(), 2 * kDay), nullptr);
  EXPECT_EQ(latestDue(makeDesktopNotifications(folder.path())->scheduled(), 2 * kDay)->channel, "day1");
}

TEST_F(PlatformServices, AProbeAsksTheServicesOwnHostAndNothingElse) {
  LoopbackServer server;
  std::atomic<int> heads = 0;
  server.server().Get("/descriptor.json", [&](const httplib::Request& q, httplib::Response& r) {
    // The server library passes HEAD requests to the handlers registered for GET, so the method
    // has to be checked to tell the two apart.
    if (q.method == "HEAD") ++heads;
    r.set_content("{}", "application/json");
  });
  auto net = makeSystemNetwork();
  auto probe = [&](const std::string& address) {
    Ping p = net->probe(address);
    // The probe's result arrives through the network object's own poll. EXPECT is used because
    // ASSERT cannot return from a lambda that yields a value.
    EXPECT_TRUE(pollUntil([&] {
      net->poll();
      return p.done();
    })) << address;
    return p;
  };
  Ping here = probe(server.url("/descriptor.json"));
  EXPECT_TRUE(here.answered());
  EXPECT_GE(here.time(), 0);
  EXPECT_EQ(heads.load(), 1) << "one HEAD to the service itself";
  EXPECT_TRUE(probe(server.url("/missing")).answered()) << "an error status is an answer too";

  // Nothing listens on port 1: refused, offline, and quietly so.
  logging::clear();
  EXPECT_FALSE(probe("http://127.0.0.1:1/descriptor.json").answered());
  EXPECT_FALSE(logging::containsError(""));

  // Beyond this machine with the internet off (the shipped setting), or with no address:
  // finished at once, no transfer started.
  for (const char* address : {"https://promo.example/gif.json", "", "not an address"}) {
    Ping away = net->probe(address);
    // Checked straight after the call with no poll between, so the refusal has to be decided
    // inside probe itself.
    EXPECT_TRUE(away.done() && !away.answered()) << address;
    EXPECT_EQ(http().running(), 0u) << address;
  }

  // The setting decides the answer in both directions, whatever the state of the machine's real
  // connection.
  settings().set("reachability", "off");
  EXPECT_FALSE(net->reachable());
  settings().set("reachability", "on");
  EXPECT_TRUE(net->reachable());
}

TEST_F(PlatformServices, TheHttpClientReachesBeyondThisMachineOnlyWhenAllowed) {
  struct Case {
    const char* useInternet;
    const char* sandboxed;
    const char* error;
  };
  // The second case has internet use switched on and is still refused: the sandbox outranks it and
  // gives its own reason.
  for (Case c : {Case{"false", "false", "internet use is off"}, Case{"true", "true", "sandboxed: no network"}}) {
    settings().set("useInternet", c.useInternet);
    settings().set("sandboxed", c.sandboxed);
    // The limit to this machine is a state of its own, so the test passes the changed setting on
    // by hand and lifts the limit after the loop.
    setLoopbackOnly(settings().flag("sandboxed"));
    HttpRequest r = http().get("https://promo.example/gif.json");
    EXPECT_TRUE(r.done()) << "refused before any lookup";
    EXPECT_EQ(r.error(), c.error);
  }
  setLoopbackOnly(false);
  settings().set("useInternet", "false");
  allowInternet(true);
  EXPECT_TRUE(internetAllowed()) << "the parents' choice outweighs the setting";
  // Now the other way round: a stored no wins over a setting that says yes.
  allowInternet(false);
  settings().set("useInternet", "true");
  EXPECT_FALSE(internetAllowed());
}

TEST_F(PlatformServices, PicturesSurviveAPngRoundTripAndGarbageIsRefused) {
  PixelImage rgb{.width = 3,
                 .height = 2,
                 .channels = 3,
                 .pixels = {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9, 1, 2, 3, 200, 100, 50}};
  std::vector<uint8_t> png = encodePng(rgb);
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  auto back = decodeImage(png);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 3);
  EXPECT_EQ(back->height, 2);
  // Decoding gives four channels even for a three-channel picture, hence the two strides: pixel 5
  // starts at byte 20 here and at byte 15 in the source.
  for (int i = 0; i < 6; ++i)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(back->pixels[i * 4 + c], rgb.pixels[i * 3 + c]) << i;
  EXPECT_EQ(back->pixels[3], 255) << "opaque";
  std::vector<uint8_t> garbage{1, 2, 3, 4};
  EXPECT_FALSE(decodeImage(garbage));
  // Half a file still has a valid signature and header, so this one fails on its missing data,
  // unlike the four garbage bytes.
  std::vector<uint8_t> cut(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
  EXPECT_FALSE(decodeImage(cut, "gif-cache/icon_3.png"));
  EXPECT_TRUE(logging::containsError("cannot decode gif-cache/icon_3.png: ")) << "the file at fault is named";
  // A few downloaded bytes must not make the decoder allocate gigabytes (found by fuzzing):
  // a PNG header announcing 100000 × 100000 and a GIF are refused before decoding.
  std::vector<uint8_t> huge = png;
  // A PNG keeps its width at byte 16 and its height at byte 20, highest byte first: 0x000186A0 is
  // 65536 + 34304 + 160 = 100000.
  for (int at : {16, 20}) huge[at] = 0, huge[at + 1] = 0x01, huge[at + 2] = 0x86, huge[at + 3] = 0xA0;
  EXPECT_FALSE(decodeImage(huge));
  EXPECT_TRUE(logging::containsError("a picture of 100000 x 100000 is too large"));
  std::vector<uint8_t> gif{'G', 'I', 'F', '8', '9', 'a', 0x00, 0xff, 0x00, 0xff, 0, 0};
  EXPECT_FALSE(decodeImage(gif));
  // 2 x 2 pixels of 3 channels need 12 bytes and only 2 are given, so the encoder has to compare
  // the sizes before it reads.
  EXPECT_TRUE(encodePng({.width = 2, .height = 2, .channels = 3, .pixels = {1, 2}}).empty());
}

TEST_F(PlatformServices, OnlyWebAddressesAreOpenedAndEncodingIsStrict) {
  auto out = makeDesktopOutside();
  // Both addresses are refused before the sandbox is switched on: the first for its scheme, the
  // second for characters that do not belong in a web address.
  EXPECT_FALSE(out->openAddress("file:///etc/passwd"));
  EXPECT_FALSE(out->openAddress("https://example.org/$(reboot)\n"));
  settings().set("sandboxed", "true");
  // The sandbox reports success and only logs the address, so callers go on as they would after a
  // real opening.
  EXPECT_TRUE(out->openAddress("https://example.org/page"));
  EXPECT_TRUE(logging::contains("open (sandboxed, not opened): https://example.org/page"));
  // Letters, dot, hyphen, underscore and tilde stay as they are. Encoding works on bytes, so the
  // accented letter, two bytes in UTF-8, becomes %C3%A9.
  EXPECT_EQ(percentEncode("a.b-c_d~e f/é&="), "a.b-c_d~e%20f%2F%C3%A9%26%3D");

  // No opener on this system: the open fails and says why, where SDL would report success.
  settings().set("sandboxed", "false");
  // Copied into a string because setenv may invalidate the pointer that getenv returned.
  std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", folder.path().c_str(), 1);
  // The search path now names only the test's folder, which holds no opener. The results are kept
  // and checked after the path is restored, so a failed check cannot leave it changed.
  bool opened = out->openAddress("https://example.org/page");
  bool shared = out->share("text", {folder / "picture.png"});
  ::setenv("PATH", path.c_str(), 1);
  EXPECT_FALSE(opened);
  EXPECT_FALSE(shared);
  EXPECT_TRUE(logging::containsError("cannot open https://example.org/page: no xdg-open on this system"));
}

}  // namespace
}  // namespace engine
