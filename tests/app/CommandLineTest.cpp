/*
 * Tests the command line mostly from outside: the built game is started through the shell, and its
 * exit status, its output and the files it leaves are checked. A few tests call the option parser
 * directly, without starting the game. Most runs get a small content folder written by Content,
 * which a test changes before the start; others use the game's real content, where the menu, the
 * map or the washroom matter. In these tests status 2 stands for arguments, scripts or settings
 * that cannot be used, and status 1 for a run that failed at its work.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "app/CommandLine.h"
#include "engine/core/Reflection.h"

namespace fs = std::filesystem;

namespace {

// What is left of a finished run: its exit status, or -1 when it did not exit by itself (ended by
// a signal, say), and its stdout and stderr mixed in one text.
struct GameRun {
  int status;
  std::string out;
};

// Runs the game binary with a content folder of our own, capturing stdout and stderr;
// `env` is put before the command ("NAME=value ...").
GameRun runGame(const fs::path& content, const std::string& env, const std::string& args) {
  // The shell reads `env` first, so it may be plain assignments or a whole "env -u NAME" command,
  // which then takes TOVENDALE_CONTENT as one more assignment. Paths stand in single quotes, so
  // spaces in them do no harm, but a path with a single quote would break the command.
  std::string cmd = env + " TOVENDALE_CONTENT='" + content.string() + "' '" + TOVENDALE_BIN + "' " + args + " 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  std::string out;
  std::array<char, 4096> buf;
  while (size_t n = std::fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
  // The output is read to its end before this wait; a game blocked on a full pipe would otherwise
  // never finish.
  int status = ::pclose(p);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

GameRun runGame(const fs::path& content, const std::string& args) { return runGame(content, "", args); }

// A small content folder that lives as long as the test. Process id and test name make its path,
// so tests running side by side do not share one. It can only be made inside a running test, since
// current_test_info() is null elsewhere.
struct Content {
  fs::path dir = fs::temp_directory_path() / ("tovendale-cli-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  Content() {
    // An earlier process with the same id may have been killed before its destructor ran.
    fs::remove_all(dir);
    fs::create_directories(dir / "scenes");
    write("settings.json", R"({"sandboxed": false, "packageId": "org.test"})");
    // The position in this list is the scene's number: "--scene 1" means 1.Broken.
    write("scenes/index.json", R"(["0.Start", "1.Broken"])");
    write("scenes/0.Start.json", R"({"objects": [{"name": "Cam", "tag": "MainCamera", "pos": [1, 2], "Camera": {}}]})");
    // The size is a text where a number belongs, and the camera sits below Room, so the error has
    // a nested path to name.
    write("scenes/1.Broken.json",
          R"({"objects": [{"name": "Room", "children": [{"name": "Cam", "Camera": {"orthographicSize": "huge"}}]}]})");
  }
  ~Content() { fs::remove_all(dir); }
  // Replaces a file of that name. The stream is a temporary, so the file is closed by the end of
  // the statement and a game started next reads it whole. It makes no folders: a new one must
  // exist before the write.
  void write(const std::string& f, const std::string& text) { std::ofstream(dir / f) << text; }
};

}  // namespace

TEST(CommandLine, ParsesEveryOptionAndRejectsBadOnes) {
  auto ok = app::parseCommandLine({"--headless", "--data", "/tmp/d", "--scene", "3", "--seconds", "2.5", "--seed", "7",
                                   "--trace", "--dump", "out.json", "--script", "s.txt"});
  // Stops here on a parse error, so that `seconds` below is not read while it may be empty.
  ASSERT_EQ(ok.error, "");
  EXPECT_TRUE(ok.options.headless);
  EXPECT_EQ(ok.options.dataDir, "/tmp/d");
  // The scene stays a text, as it can be a name as well as a number.
  EXPECT_EQ(ok.options.scene, "3");
  EXPECT_DOUBLE_EQ(*ok.options.seconds, 2.5);
  EXPECT_EQ(ok.options.seed, 7u);
  EXPECT_EQ(ok.options.dumpFile, "out.json");
  EXPECT_EQ(ok.options.scriptFile, "s.txt");

  // Each row is wrong in its own way: a value missing, empty, negative, not a number, or a number
  // far too large (1e300), and an option that does not exist.
  for (auto bad : std::vector<std::vector<std::string>>{{"--seconds"},
                                                        {"--seconds", "-1"},
                                                        {"--seconds", "ten"},
                                                        {"--seconds", "1e300"},
                                                        {"--seed", "x"},
                                                        {"--frobnicate"},
                                                        {"--data"},
                                                        {"--data", ""},
                                                        {"--scene", ""},
                                                        {"--dump", ""},
                                                        {"--script", ""}}) {
    EXPECT_NE(app::parseCommandLine(bad).error, "") << bad.front();
  }
}

// The developers' breadcrumbs (the video promotion's "At LoadConfig" on the menu) are
// traced only when asked for; what the game did is traced either way.
TEST(CommandLine, DebugLinesAreTracedOnlyAtTheDebugLevel) {
  const fs::path data = fs::temp_directory_path() / ("tovendale-cli-levels-" + std::to_string(::getpid()));
  for (const char* level : {"", "--log-level info", "--log-level debug"}) {
    SCOPED_TRACE(level);
    // Each level starts with an empty data folder, so nothing kept by the run before changes what
    // the menu does.
    fs::remove_all(data);
    // This needs the real content: the line looked for comes from the real menu, which Content
    // does not have.
    GameRun r = runGame(fs::path(TOVENDALE_SOURCE_DIR) / "content",
                        std::string("--headless --seconds 0.2 --trace --scene 1 --set sandboxed=true ") + level +
                            " --data '" + data.string() + "'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("scene: 1.MainMenu"), std::string::npos) << r.out;
    // Compares two yes-or-no answers: the line must be there for "debug" and must be missing for
    // "info" and for no level at all.
    EXPECT_EQ(r.out.find("At LoadConfig") != std::string::npos, std::string(level).ends_with("debug")) << r.out;
  }
  fs::remove_all(data);
  EXPECT_NE(app::parseCommandLine({"--log-level", "loud"}).error, "");
  EXPECT_EQ(app::parseCommandLine({"--log-level", "warning"}).options.traceLevel, engine::LogLevel::Warning);
}

TEST(CommandLine, BadArgumentsExitWithStatusTwo) {
  Content c;
  GameRun r = runGame(c.dir, "--headless --seconds soon");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.out.find("--seconds"), std::string::npos) << r.out;
}

TEST(CommandLine, FoldersThatCannotBeUsedAreSaidBeforeTheRun) {
  Content c;
  // A plain file stands where a folder is asked for. The second case below asks for a folder
  // inside it, which cannot be created either.
  c.write("plain-file", "not a folder");
  std::string file = (c.dir / "plain-file").string();
  struct Case {
    std::string args;
    int status;
    const char* says;
  };
  const Case cases[] = {
      {"--data '" + file + "'", 2, "cannot be used as the data folder"},
      {"--data '" + file + "/sub'", 2, "cannot be used as the data folder"},
      {"--script '" + c.dir.string() + "'", 2, "not a script file"},
      {"--dump '" + c.dir.string() + "/no/such/dir/d.json'", 2, "no folder to write the dump in"},
  };
  for (const Case& k : cases) {
    GameRun r = runGame(c.dir, "--headless --seconds 0.1 " + k.args);
    // The arguments come first in the message, as the cases share this one line.
    EXPECT_EQ(r.status, k.status) << k.args << ": " << r.out;
    EXPECT_NE(r.out.find(k.says), std::string::npos) << k.args << ": " << r.out;
  }
}

TEST(CommandLine, ASceneThatDoesNotLoadNamesFileObjectAndFieldAndExitsWithOne) {
  Content c;
  // 1.Broken is in the list, so the argument itself is good and the failure comes from loading:
  // status 1, not 2.
  GameRun r = runGame(c.dir, "--headless --seconds 0.1 --scene 1");
  EXPECT_EQ(r.status, 1);
  // Together these lead an author to the mistake: the file, the object's path from the root, and
  // the field.
  for (const char* needle : {"scenes/1.Broken.json", "Room/Cam", "orthographicSize"})
    EXPECT_NE(r.out.find(needle), std::string::npos) << needle << " in " << r.out;
}

// Without --trace, too: a damaged file is said on stderr and kept in the data folder's log.
TEST(CommandLine, ErrorsReachStderrAndTheLogFileWithoutTrace) {
  Content c;
  // The text breaks off after the colon. The run must still end with status 0: damaged settings
  // are reported but do not stop the game.
  c.write("settings.json", "{\"sandboxed\": ");
  fs::path data = c.dir / "data";
  GameRun r = runGame(c.dir, "--headless --seconds 0.1 --data '" + data.string() + "'");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("tovendale: error: [settings] " + (c.dir / "settings.json").string()), std::string::npos)
      << r.out;
  // runGame() has waited for the game to end, so the log is complete when it is read.
  std::ifstream in(data / "tovendale.log");
  std::string log(std::istreambuf_iterator<char>(in), {});
  EXPECT_NE(log.find("error: [settings] " + (c.dir / "settings.json").string() + ": not valid JSON"), std::string::npos)
      << log;
}

TEST(CommandLine, AStartSceneIsFoundByNameWithOrWithoutItsIndexAndAMissListsTheNames) {
  Content c;
  // A scene outside the build list opens by its name, as the dressing-up corner does.
  c.write("scenes/Corner.json", R"({"objects": [{"name": "Cam", "tag": "MainCamera", "Camera": {}}]})");
  struct Case {
    const char* scene;
    int status;
    const char* says;
  };
  // The texts are searched for as parts of the output, so the first "Nowhere" row also matches
  // when ", Corner" follows; only the last row demands that the scene outside the list is named
  // too. "Broken" is found and then fails to load, hence 1, while a scene that is not found gives
  // 2.
  const Case cases[] = {
      {"0.Start", 0, "scene 0.Start"},
      {"Start", 0, "scene 0.Start"},
      {"start", 0, "scene 0.Start"},
      {"0", 0, "scene 0.Start"},
      {"Broken", 1, "scenes/1.Broken.json"},
      {"Nowhere", 2, "--scene Nowhere: no such scene; the scenes are 0.Start, 1.Broken"},
      {"7", 2, "the scenes are 0.Start, 1.Broken"},
      {"corner", 0, "scene Corner"},
      {"Nowhere", 2, "the scenes are 0.Start, 1.Broken, Corner"},
  };
  for (const Case& k : cases) {
    GameRun r = runGame(c.dir, std::string("--headless --seconds 0.1 --trace --scene ") + k.scene + " --data '" +
                                   (c.dir / "data").string() + "'");
    EXPECT_EQ(r.status, k.status) << k.scene << ": " << r.out;
    EXPECT_NE(r.out.find(k.says), std::string::npos) << k.scene << ": " << r.out;
  }
}

// A direct start plays like the real game: what the first scene makes for the whole run is there.
TEST(CommandLine, ADirectStartHasWhatTheSplashMakesForTheRun) {
  fs::path dir = fs::temp_directory_path() / ("tovendale-direct-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // No content folder is given here, so the game uses its own, and the dummy audio driver spares
  // it a sound device.
  std::string cmd = std::string("SDL_AUDIODRIVER=dummy '") + TOVENDALE_BIN +
                    "' --headless --seconds 0.5 --scene WashRoom --data '" + (dir / "data").string() + "' --dump '" +
                    (dir / "dump.json").string() + "' 2>&1";
  ASSERT_EQ(WEXITSTATUS(::system(cmd.c_str())), 0);
  std::ifstream in(dir / "dump.json");
  auto j = nlohmann::json::parse(in);
  EXPECT_EQ(j["scene"], "3.WashRoom");
  // Only the presence of the names matters, not their order or how often each occurs.
  std::set<std::string> names;
  for (const auto& o : j["objects"]) names.insert(o["name"].get<std::string>());
  for (const char* runLong : {"ServiceHub", "BackgroundMusic", "HomeOverlay", "AchievementsOverlay"})
    EXPECT_TRUE(names.contains(runLong)) << runLong;
  EXPECT_FALSE(names.contains("Splash")) << "the splash itself is gone";
  fs::remove_all(dir);
}

// A person taps what they see: the middle of the drawn rectangle, wherever its pivot lies.
TEST(ScriptedPlay, TapObjectTapsTheMiddleOfWhatIsDrawn) {
  Content c;
  c.write("scenes/index.json", R"(["0.Start", "1.Next"])");
  // The pivot lies one height below the button's lower edge. With the pivot at y -300 and a height
  // of 200, the button reaches from -100 to 100 and its middle is at 0. A tap at the pivot itself
  // would miss it by 200.
  c.write("scenes/0.Start.json", R"({"objects": [{"name": "Cam", "tag": "MainCamera", "Camera": {}},
      {"name": "Canvas", "Canvas": {"renderMode": "ScreenSpaceCamera"}, "children": [
        {"name": "Go", "pos": [0, -300], "pivot": [0.5, -1], "size": [200, 200], "Image": {},
         "LoadNewScene": {"SceneName": "1.Next"},
         "Button": {"onClick": [{"target": "Canvas/Go", "method": "LoadNewScene.LoadScene"}]}}]}]})");
  c.write("scenes/1.Next.json", R"({"objects": [{"name": "Cam", "tag": "MainCamera", "Camera": {}}]})");
  // The run has no --seconds, so the script's quit is what ends it.
  c.write("walk.txt", "at 0.2 tap-object Go\nat 1 quit\n");
  GameRun r = runGame(c.dir, "--headless --trace --data '" + (c.dir / "data").string() + "' --script '" +
                                 (c.dir / "walk.txt").string() + "'");
  EXPECT_EQ(r.status, 0) << r.out;
  // Only the button's onClick leads to 1.Next, so seeing that scene proves the hit.
  EXPECT_NE(r.out.find("scene 1.Next"), std::string::npos) << "the button above its pivot was hit: " << r.out;
}

TEST(CommandLine, HeadlessRunTracesAndDumpsTheObjectTree) {
  Content c;
  fs::path dump = c.dir / "dump.json";
  GameRun r = runGame(c.dir, "--headless --seconds 0.5 --seed 3 --trace --data '" + (c.dir / "data").string() +
                                 "' --dump '" + dump.string() + "'");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("scene 0.Start"), std::string::npos) << r.out;
  std::ifstream in(dump);
  auto j = nlohmann::json::parse(in);
  EXPECT_EQ(j["scene"], "0.Start");
  // Anything from 0.48 to 0.52 will do, as time moves in whole frames and need not stop at exactly
  // half a second.
  EXPECT_NEAR(j["time"].get<double>(), 0.5, 0.02);
  auto& cam = j["objects"][0];
  EXPECT_EQ(cam["name"], "Cam");
  EXPECT_EQ(cam["tag"], "MainCamera");
  // The 1 is the first number of "pos" in the scene that Content writes.
  EXPECT_EQ(cam["transform"]["localPosition"][0], 1.0);
  EXPECT_EQ(cam["components"][0]["type"], "Camera");
  // The scene gives its camera no size, so this is the component's default showing up in the dump.
  EXPECT_EQ(cam["components"][0]["fields"]["orthographicSize"], 5.0);
}

TEST(ScriptedPlay, ATapOnTheMenusPlayButtonOpensTheTownMapAndScreenshotsAreWritten) {
  fs::path dir = fs::temp_directory_path() / ("tovendale-scripted-play-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The order counts: the picture is taken before any tap, while the menu still stands, and the
  // consent panel must be gone before the tap on the play button.
  std::ofstream(dir / "walk.txt") << "at 0.5 screenshot " << (dir / "menu.png").string() << "\n"
                                  << "at 0.7 tap 1210 740\n"  // the grown-up accepts the consent panel
                                  << "at 1 tap 960 600\n"
                                  << "at 2 quit\n";
  std::string cmd = std::string("'") + TOVENDALE_BIN + "' --headless --trace --scene 1 --data '" +
                    (dir / "data").string() + "' --script '" + (dir / "walk.txt").string() + "' 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  std::string out;
  std::array<char, 4096> buf;
  while (size_t n = std::fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
  int status = ::pclose(p);
  EXPECT_EQ(WEXITSTATUS(status), 0) << out;
  // The map's name in the trace shows that the second tap reached the button.
  EXPECT_NE(out.find("scene 2.Selection"), std::string::npos) << out;
  ASSERT_TRUE(fs::exists(dir / "menu.png")) << out;
  EXPECT_GT(fs::file_size(dir / "menu.png"), 10000u) << "a drawn frame, not an empty image";
  fs::remove_all(dir);
}

TEST(ScriptedPlay, AScreenshotThatCannotBeWrittenIsSaidLeavesNoPartFileAndExitsWithOne) {
  Content c;
  fs::create_directories(c.dir / "locked");
  // Two ways to fail: /dev/full can be opened, but each write to it reports a full disk, while the
  // folder cannot be written as a file at all.
  struct Case {
    std::string target;
    const char* says;
  } cases[] = {
      {"/dev/full", "cannot write /dev/full: No space left on device"},
      {(c.dir / "locked").string(), "cannot write"},  // a folder where the picture should go
  };
  for (const Case& k : cases) {
    c.write("shot.txt", "at 0.1 screenshot " + k.target + "\nat 0.2 quit\n");
    GameRun r = runGame(c.dir, "--headless --data '" + (c.dir / "data").string() + "' --script '" +
                                   (c.dir / "shot.txt").string() + "'");
    // The script goes on to its quit after the failed picture, and the failure must still show in
    // the exit status.
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find(k.says), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("could not write the screenshot"), std::string::npos) << r.out;
  }
  // Looks at the top of the content folder, where a leftover beside "locked" would lie; the check
  // after it covers the inside of "locked".
  for (const auto& e : fs::directory_iterator(c.dir))
    EXPECT_EQ(e.path().filename().string().find(".partial"), std::string::npos) << e.path();
  EXPECT_TRUE(fs::is_empty(c.dir / "locked"));
}

TEST(ScriptedPlay, ABadScriptLineIsNamedAndExitsWithTwo) {
  Content c;
  // The first line is good, so the ":2:" expected below shows that lines are counted from 1 and
  // that the right one is blamed.
  c.write("bad.txt", "at 1 tap 5 5\nat 2 fly\n");
  // 1e300 reads as a number, so it must be refused for its size and not for its spelling.
  c.write("far.txt", "at 1 tap 5 5\nat 1e300 quit\n");
  GameRun far = runGame(c.dir, "--headless --script '" + (c.dir / "far.txt").string() + "'");
  EXPECT_EQ(far.status, 2);
  EXPECT_NE(far.out.find("far.txt:2: at 1e300 is later than a run can reach"), std::string::npos) << far.out;
  GameRun r = runGame(c.dir, "--headless --script '" + (c.dir / "bad.txt").string() + "'");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.out.find("bad.txt:2:"), std::string::npos) << r.out;
}

TEST(CommandLine, SettingsAndReminderDeliveryComeFromTheCommandLine) {
  auto ok = app::parseCommandLine({"--set", "packageId=org.x", "--set", "shareText=", "--deliver-reminders"});
  ASSERT_EQ(ok.error, "");
  // A setting may be emptied ("shareText="), but it needs an '=' and a key before it, as the two
  // refusals below show.
  EXPECT_EQ(ok.options.settings, (std::vector<std::string>{"packageId=org.x", "shareText="}));
  EXPECT_TRUE(ok.options.deliverReminders);
  EXPECT_NE(app::parseCommandLine({"--set", "novalue"}).error, "");
  EXPECT_NE(app::parseCommandLine({"--set", "=x"}).error, "");

  Content c;
  fs::path data = c.dir / "data";
  fs::create_directories(data);
  // The first reminder was due one second into 1970, the second falls thousands of years ahead, so
  // exactly one is due whenever the test runs.
  std::ofstream(data / "reminders.json") << R"({"channels": {"day1": "After a day"}, "reminders": [
      {"title": "Come back", "text": "x", "channel": "day1", "fireUnixMs": 1000},
      {"title": "Later", "text": "x", "channel": "day3", "fireUnixMs": 99999999999999}]})";
  std::string args = "--deliver-reminders --set sandboxed=true --data '" + data.string() + "'";
  GameRun first = runGame(c.dir, "", args);
  EXPECT_EQ(first.status, 0) << first.out;
  EXPECT_NE(first.out.find("1 reminder delivered"), std::string::npos) << first.out;
  // The same data folder again: the first run must have noted its delivery there, or the old
  // reminder would come a second time.
  GameRun second = runGame(c.dir, "", args);
  EXPECT_NE(second.out.find("no reminder is due"), std::string::npos) << second.out;
}

TEST(CommandLine, ASettingThatDoesNotExistOrCannotBeReadExitsWithTwo) {
  Content c;
  // An unknown key, a value of the wrong kind, and no '=' at all; each must get its own message.
  const std::pair<const char*, const char*> cases[] = {
      {"sandbox=true", "'sandbox' is no setting of the game"},
      {"sandboxed=maybe", "'sandboxed' is a switch: true or false, not 'maybe'"},
      {"sandboxed", "needs KEY=VALUE"},
  };
  for (auto [set, says] : cases) {
    GameRun r = runGame(c.dir, "--headless --seconds 0.1 --data '" + (c.dir / "data").string() + "' --set " + set);
    EXPECT_EQ(r.status, 2) << set << ": " << r.out;
    EXPECT_NE(r.out.find(says), std::string::npos) << set << ": " << r.out;
  }
  // Good settings pass, "on" counts as a switch value too, and --set may be given more than once.
  GameRun fine = runGame(c.dir, "--headless --seconds 0.1 --data '" + (c.dir / "data").string() +
                                    "' --set sandboxed=on --set packageId=org.other");
  EXPECT_EQ(fine.status, 0) << fine.out;
}

TEST(CommandLine, TheGameSpeaksTheSystemsLanguageUnlessOneIsChosen) {
  Content c;
  // A --set names a setting the content has: this content offers the language one.
  c.write("settings.json", R"({"sandboxed": false, "packageId": "org.test", "language": ""})");
  fs::path data = c.dir / "data";
  fs::create_directories(data);
  // Takes away the locale of the machine running the tests, so only the variables named in a case
  // count. The assignments that follow are read by the env command itself.
  const std::string clear = "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG ";
  // LC_MESSAGES goes before LANG, and LC_ALL before LANG. LANGUAGE is a list tried in order: sv is
  // passed over and pt_BR is taken. The plain C locale gives English even beside a Chinese LANG,
  // and so does Swedish on its own.
  const std::pair<std::string, const char*> cases[] = {
      {clear + "LANG=de_DE.UTF-8", "language: de"},
      {clear + "LANG=ar_EG.UTF-8", "language: ar"},
      {clear + "LANG=de_DE.UTF-8 LC_MESSAGES=ja_JP.UTF-8", "language: ja"},
      {clear + "LANG=de_DE.UTF-8 LC_ALL=fr_FR.UTF-8", "language: fr"},
      {clear + "LANG=de_DE.UTF-8 LANGUAGE=sv:pt_BR", "language: pt_BR"},
      {clear + "LANG=zh_CN.UTF-8 LC_ALL=C", "language: en"},
      {clear + "LANG=sv_SE.UTF-8", "language: en"},
  };
  std::string args = "--headless --seconds 0.05 --trace --set sandboxed=true --data '" + data.string() + "'";
  for (const auto& [env, said] : cases) {
    GameRun r = runGame(c.dir, env, args);
    EXPECT_NE(r.out.find(said), std::string::npos) << env << "\n" << r.out;
  }
  // German from the system against Turkish from the setting: the setting wins.
  GameRun chosen = runGame(c.dir, clear + "LANG=de_DE.UTF-8", args + " --set language=tr");
  EXPECT_NE(chosen.out.find("language: tr"), std::string::npos) << chosen.out;
}

// Without a display SDL falls back to a driver that shows nothing; unless the user named it,
// the game says so instead of running unseen.
TEST(WindowRun, ADriverThatShowsNothingIsRefusedUnlessNamed) {
  Content c;
  std::string data = " --data '" + (c.dir / "data").string() + "'";
  // A window run, as --headless is absent. SDL_VIDEODRIVER is removed too, since naming a driver
  // there would count as the user's choice.
  GameRun unseen = runGame(c.dir, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--seconds 0.3" + data);
  EXPECT_EQ(unseen.status, 1) << unseen.out;
  EXPECT_NE(unseen.out.find("shows nothing"), std::string::npos) << unseen.out;
  EXPECT_NE(unseen.out.find("--headless"), std::string::npos) << unseen.out;
}

// A window run paces its frames (60 a second where vsync does not hold, as on the offscreen
// driver) and says truly why it is silent.
TEST(WindowRun, FramesArePacedAndTheSilentDeviceIsNamed) {
  Content c;
  fs::create_directories(c.dir / "sounds");
  c.write("sounds/beep.json", R"({"clips": {"beep": {"notes": [{"pitch": "A5", "seconds": 0.1}]}}})");
  // The scene holds a source with a clip, so the run has a sound to be silent about.
  c.write("scenes/0.Start.json", R"({"objects": [{"name": "Cam", "tag": "MainCamera", "Camera": {}},
                                                 {"name": "Beeper", "AudioSource": {"clip": "beep"}}]})");
  fs::path dump = c.dir / "dump.json";
  // The offscreen driver's GL stack loses memory of its own in libraries it unloads, which the
  // leak checker cannot attribute; this run is about pacing, so leaks are not checked here.
  GameRun r = runGame(c.dir, "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0",
                      "--seconds 1 --trace --data '" + (c.dir / "data").string() + "' --dump '" + dump.string() + "'");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("audio: no sound device; sounds are silent"), std::string::npos) << r.out;
  // The silence must be put down to the missing device, not to a headless run, which this is not.
  EXPECT_EQ(r.out.find("headless"), std::string::npos) << r.out;
  std::ifstream in(dump);
  auto j = nlohmann::json::parse(in);
  // One second at 60 frames gives about 60, and 75 leaves some room. There is no lower bound, so a
  // slow machine passes as well.
  EXPECT_LE(j["frame"].get<int>(), 75) << "frames drawn as fast as the machine allows";
}

// Two headless runs of one script with one seed replay the same frames, scene loads included.
TEST(ScriptedPlay, HeadlessRunsWithASeedReplayTheSameFrames) {
  fs::path dir = fs::temp_directory_path() / ("tovendale-replay-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // From the map into the washroom, a tap there, then a drag from 7.5 to 8, so that the replay
  // covers a change of scene and the handling of things.
  std::ofstream(dir / "walk.txt") << "at 0.5 tap-object WashRoomCard\n"
                                  << "at 6.5 tap 960 540\n"
                                  << "at 7.5 press 700 300\nat 7.7 move 900 700\nat 8 release\n"
                                  << "at 9 quit\n";
  std::string dumps[2];
  for (int run = 0; run < 2; ++run) {
    fs::path dump = dir / ("dump" + std::to_string(run) + ".json");
    std::string cmd = std::string("'") + TOVENDALE_BIN + "' --headless --seed 5 --scene 2 --data '" +
                      (dir / "data").string() + "' --script '" + (dir / "walk.txt").string() + "' --dump '" +
                      dump.string() + "' 2>&1";
    ASSERT_EQ(WEXITSTATUS(::system(cmd.c_str())), 0);
    std::ifstream in(dump);
    // Parsing and writing again evens out spacing and key order, so the comparison is about
    // content alone.
    dumps[run] = nlohmann::json::parse(in).dump();
  }
  // Without this, two runs that both stayed on the map would count as a faithful replay.
  EXPECT_NE(dumps[0].find("3.WashRoom"), std::string::npos) << "the walk reaches the washroom";
  EXPECT_EQ(dumps[0], dumps[1]);
  fs::remove_all(dir);
}
