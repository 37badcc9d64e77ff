/*
 * Checks how text scripts of timed input become a list of commands, and how bad scripts are
 * refused. Three tests hand text straight to the parser; the last writes files to a temporary
 * folder and reads them back through app::readScript. Both routes give a result with an error
 * string and a command list: on success the error is empty, and on failure the tests expect no
 * commands at all.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/Script.h"
#include "engine/core/Reflection.h"

using app::ScriptCommand;

TEST(Script, ParsesEveryCommandInTimeOrder) {
  auto s = app::parseScript(R"(# a walk through the menus
at 5 release
at 4.5 tap 960 540
at 4.5 press 10 20   # same time: file order
at 5.2 move 600 700
at 6 tap-object Hair Dryer
at 6.5 key escape
at 7 screenshot shots/menu.png
at 8 dump state.json
at 9 quit
)",
                            "walk.txt");
  ASSERT_EQ(s.error, "");
  ASSERT_EQ(s.commands.size(), 9u);
  // The commands come out sorted by time, not as written: the two at 4.5 move ahead of the release
  // at 5, which opens the script but ends up at index 2.
  EXPECT_EQ(s.commands[0].kind, ScriptCommand::Tap);
  EXPECT_EQ(s.commands[0].point.x, 960);
  EXPECT_EQ(s.commands[1].kind, ScriptCommand::press);
  EXPECT_EQ(s.commands[2].kind, ScriptCommand::release);
  // The object name runs to the end of the line, so it may hold a space.
  EXPECT_EQ(s.commands[4].text, "Hair Dryer");
  EXPECT_EQ(s.commands[5].key, engine::Key::Escape);
  EXPECT_EQ(s.commands[6].text, "shots/menu.png");
  EXPECT_EQ(s.commands.back().kind, ScriptCommand::Quit);
}

TEST(Script, PressMoveReleaseAndTapTakeAFinger) {
  auto s = app::parseScript(R"(at 2 press 300 700 finger 2
at 2.1 press 900 700
at 2.5 move 600 700 finger 2
at 3 release finger 2
at 3 tap 10 20 finger 10
)",
                            "fingers.txt");
  ASSERT_EQ(s.error, "");
  // Stops the test here on a wrong count, since the checks below index into the list.
  ASSERT_EQ(s.commands.size(), 5u);
  EXPECT_EQ(s.commands[0].finger, 2);
  EXPECT_EQ(s.commands[0].point.x, 300);
  EXPECT_EQ(s.commands[1].finger, 1) << "the mouse's finger when none is named";
  EXPECT_EQ(s.commands[2].kind, ScriptCommand::Move);
  EXPECT_EQ(s.commands[2].finger, 2);
  EXPECT_EQ(s.commands[3].kind, ScriptCommand::release);
  EXPECT_EQ(s.commands[3].finger, 2);
  EXPECT_EQ(s.commands[4].finger, 10);
}

TEST(Script, AnErrorNamesTheFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"at 1 tap 10\n", "walk.txt:1:"},
      {"# ok\n\nat x quit\n", "walk.txt:3:"},
      {"at 1 quit\nat 2 jump\n", "walk.txt:2: unknown command 'jump'"},
      {"at 1 key hyperspace\n", "unknown key"},
      {"tap 1 2\n", "walk.txt:1:"},
      {"at 1 screenshot\n", "needs a name"},
      {"at 1 press 1 2 finger 0\n", "finger needs a number from 1 to 10"},
      {"at 1 release finger 11\n", "finger needs a number from 1 to 10"},
      {"at 1 move 1 2 finger 1.5\n", "finger needs a number"},
      {"at 1 key escape finger 2\n", "key needs a key name"},
  };
  for (auto [text, expected] : cases) {
    auto s = app::parseScript(text, "walk.txt");
    EXPECT_NE(s.error.find(expected), std::string::npos) << text << " gave " << s.error;
    // One bad line drops the whole script, even the valid quit before 'jump'.
    EXPECT_TRUE(s.commands.empty());
  }
}

// A script file is read a line at a time: an endless line or a file of noise is refused at
// the line at fault, the way a typed script is.
TEST(Script, AFileIsReadLineByLineAndALineHasALengthLimit) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("tovendale-script-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string noise(1 << 20, '\0');
  // A fixed formula gives the same bytes on every run, so a failure can be repeated.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 2654435761u) >> 13);
  const std::pair<std::string, std::string> cases[] = {
      {"at 1 quit\nat 2 screenshot " + std::string(5000, 'a') + "\n", "long.txt:2: longer than 4096 bytes"},
      {std::string(10 << 20, 'x'), "endless.txt:1: longer than 4096 bytes"},
      {noise, "noise.txt:1:"},
      {"at 2 quit\nat 1 tap 5 5", ""},  // the last line needs no newline
  };
  // Matched to the cases by index, so both arrays must keep the same order.
  const char* names[] = {"long.txt", "endless.txt", "noise.txt", "fine.txt"};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const fs::path file = dir / names[i];
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read.
    std::ofstream(file, std::ios::binary) << cases[i].first;
    auto s = app::readScript(file.string());
    if (cases[i].second.empty()) {
      EXPECT_EQ(s.error, "");
      ASSERT_EQ(s.commands.size(), 2u);
      // The tap at 1 is written after the quit at 2 but sorts first.
      EXPECT_EQ(s.commands[0].kind, app::ScriptCommand::Tap);
    } else {
      EXPECT_NE(s.error.find(cases[i].second), std::string::npos) << names[i] << " gave " << s.error.substr(0, 200);
      EXPECT_TRUE(s.commands.empty());
    }
  }
  fs::remove_all(dir);
}
