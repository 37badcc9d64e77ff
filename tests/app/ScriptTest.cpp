/*
 * Parses script text with app::parseScript and checks the command list or the error string that
 * comes back; no command is carried out. The first test covers accepted lines and their sorting,
 * the second the messages for refused ones.
 */
#include <gtest/gtest.h>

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
  EXPECT_EQ(s.commands[0].kind, ScriptCommand::Tap);
  EXPECT_EQ(s.commands[0].point.x, 960);
  // The file gives the release at 5 first, yet it comes third, after the tap and the press at 4.5,
  // which keep their file order.
  EXPECT_EQ(s.commands[1].kind, ScriptCommand::Press);
  EXPECT_EQ(s.commands[2].kind, ScriptCommand::Release);
  // A name runs to the end of the line, so its inner space survives.
  EXPECT_EQ(s.commands[4].text, "Hair Dryer");
  EXPECT_EQ(s.commands[5].key, engine::Key::Escape);
  EXPECT_EQ(s.commands[6].text, "shots/menu.png");
  EXPECT_EQ(s.commands.back().kind, ScriptCommand::Quit);
}

TEST(Script, AnErrorNamesTheFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"at 1 tap 10\n", "walk.txt:1:"},
      {"# ok\n\nat x quit\n", "walk.txt:3:"},
      {"at 1 quit\nat 2 jump\n", "walk.txt:2: unknown command 'jump'"},
      {"at 1 key hyperspace\n", "unknown key"},
      {"tap 1 2\n", "walk.txt:1:"},
      {"at 1 screenshot\n", "needs a name"},
  };
  for (auto [text, expected] : cases) {
    auto s = app::parseScript(text, "walk.txt");
    EXPECT_NE(s.error.find(expected), std::string::npos) << text << " gave " << s.error;
    // One bad line empties the whole result: the valid quit before the unknown jump is not
    // returned either.
    EXPECT_TRUE(s.commands.empty());
  }
}
