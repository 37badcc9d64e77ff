// A short restless-child run of the real game over every scene it reaches; CI runs it on the
// sanitizer build too. scripts/monkey runs a long one.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "app/MonkeyPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

namespace {

// The objects that live across the scenes of a run (overlays, music, the game's data), by name.
std::map<std::string, int> runWideObjects(engine::World& world) {
  std::map<std::string, int> counts;
  for (engine::GameObject* root : world.roots())
    if (root->persistent() && !root->destroyRequested()) ++counts[root->name];
  return counts;
}

// Only what stays outside the room is lost: a thing thrown up high that comes back is not,
// nor one that a ride takes out of sight for longer and brings back.
TEST(MonkeyRun, OnlyWhatStaysOutsideTheRoomIsReportedLost) {
  engine::testing::Harness h;
  h.addObjects(R"({"objects": [{"name": "Cam", "tag": "MainCamera", "Camera": {}},
    {"name": "Gone", "pos": [100, 0], "Rigidbody2D": {"gravityScale": 0}},
    {"name": "Thrown", "pos": [0, 100], "Rigidbody2D": {"gravityScale": 0}},
    {"name": "Ridden", "pos": [-100, 0], "Rigidbody2D": {"gravityScale": 0}}]})");
  app::MonkeyPlayer monkey(h.world(), 1, 1);
  auto play = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      h.step();
      monkey.afterFrame();
    }
  };
  play(60);  // all outside for two looks
  h.object("Thrown").transform().setPosition({0, 0, 0});
  play(240);  // the other two for ten
  h.object("Ridden").transform().setPosition({0, 0, 0});
  play(60);
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(monkey.report(), 1);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("1 lost things"), std::string::npos) << out;
  EXPECT_NE(out.find("Gone"), std::string::npos) << out;
  EXPECT_EQ(out.find("Thrown"), std::string::npos) << out;
  EXPECT_EQ(out.find("Ridden"), std::string::npos) << out;
}

TEST(MonkeyRun, ARestartLeavesOneOfEachRunWideObjectAsAFreshStartDoes) {
  engine::testing::Harness h(engine::testing::HarnessOptions{.backgroundLoads = false});
  h.loadScene(h.world().buildList().front());
  app::MonkeyPlayer monkey(h.world(), 1, 1);
  h.advance(8);  // the splash makes the run-wide objects and moves on to the menu
  const auto fresh = runWideObjects(h.world());
  ASSERT_FALSE(fresh.empty());
  for (const auto& [name, count] : fresh) EXPECT_EQ(count, 1) << name;
  for (int restart = 0; restart < 3; ++restart) {
    monkey.gameClosed();
    h.advance(8);
  }
  EXPECT_EQ(runWideObjects(h.world()), fresh);
}

TEST(MonkeyRun, RandomPlayOverTheScenesLogsNoErrorAndLosesNothing) {
  auto data = std::filesystem::temp_directory_path() / ("tovendale-monkey-" + std::to_string(::getpid()));
  for (int seed : {1, 2}) {
    std::string cmd = std::string("'") + TOVENDALE_BIN + "' --headless --monkey 6000 --seed " + std::to_string(seed) +
                      " --data '" + data.string() + "' 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf;
    while (size_t n = std::fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
    int status = ::pclose(p);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    EXPECT_NE(out.find("0 errors, 0 lost things"), std::string::npos) << out;
  }
  std::filesystem::remove_all(data);
}

}  // namespace
