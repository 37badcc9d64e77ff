/*
 * Follows the loading screen from the progress report to the change of scene. Three tests use a
 * small folder of scenes and step until the load reports full progress, then advance through the
 * five-second pause, the tap prompt and the fifteen-second wait. The pause runs from the finished
 * load, so untilLoaded() has to come before any timed step. The last test plays the real screen
 * and checks its movement and speech.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/testing/Harness.h"
#include "shell/LoadingHandler.h"
#include "tests/shell/ShellFixtures.h"

using engine::testing::Harness;
using engine::testing::HarnessOptions;
using shelltest::SceneFolder;

namespace {

// The scene index 2 leads to "2.Target" in the folder below. The button covers the whole 1920 by
// 1080 canvas, so a tap at its centre hits it.
const char* kLoading = R"([{"name": "Camera", "tag": "MainCamera", "Camera": {}},
  {"name": "Canvas", "Canvas": {}, "children": [
    {"name": "Screen", "size": [1920, 1080], "Image": {}, "Button": {"onClick": [{"target": ".", "method": "LoadingHandeler_Kiv.LoadNextScene"}]},
     "LoadingHandeler_Kiv": {"sceneUnloking": "FromSceneIndex", "sceneIndex": 2, "slider": "Canvas/Screen/Loading/Bar",
       "sliderText": "Canvas/Screen/Loading/Percent", "loadingGameObject": "Canvas/Screen/Loading",
       "TapToContinueGameObject": "Canvas/Screen/TapToContinue"},
     "children": [
       {"name": "Loading", "children": [
         {"name": "Bar", "size": [800, 60], "Image": {"filled": true, "fillAmount": 0}},
         {"name": "Percent", "Text": {"text": ""}}]},
       {"name": "TapToContinue", "active": false}]}]}])";

// The folder is declared before the harness because members are built in that order: the harness
// needs its directory, and on destruction the folder goes last.
struct LoadingScreen {
  SceneFolder content{
      {{"0.Splash", R"([{"name": "Floor"}])"}, {"1.Loading", kLoading}, {"2.Target", R"([{"name": "Goal"}])"}}};
  Harness h{HarnessOptions{.contentDir = content.dir()}};
  LoadingHandler* loader = nullptr;

  LoadingScreen() {
    h.loadScene("1.Loading");
    loader = &h.component<LoadingHandler>("Screen");
  }
  // Steps until the load reports full progress (the file is read on another thread).
  void untilLoaded() {
    ASSERT_TRUE(h.stepUntil([&] { return loader->progress >= 1; }));
  }
  bool tapToContinueShown() { return h.object("Canvas/Screen/TapToContinue").activeSelf(); }
};

}  // namespace

TEST(LoadingScreen, FullProgressIsExactlyOneAndShownAsAHundredPercent) {
  LoadingScreen s;
  EXPECT_FALSE(s.loader->loadingButton->interactable);
  s.untilLoaded();
  EXPECT_EQ(s.loader->progress, 1.0f);
  EXPECT_EQ(s.h.component<engine::Image>("Bar").fillAmount, 1.0f);
  EXPECT_EQ(s.h.component<engine::Text>("Percent").text, "100%");
  EXPECT_TRUE(s.h.stepUntil([&] { return s.loader->loadingButton->interactable; }, 300))
      << "the loaded place waits for a tap";
}

TEST(LoadingScreen, PercentTextUsesUpToSevenSignificantDigits) {
  const struct {
    float progress;
    // 0.25 / 0.9 is 0.27777..., shown as 27.77778 after rounding to seven digits. Trailing zeros
    // are dropped, so a half reads "50%".
    const char* text;
  } cases[] = {{0, "0%"}, {0.5f, "50%"}, {0.25f / 0.9f, "27.77778%"}, {1, "100%"}};
  for (const auto& c : cases) EXPECT_EQ(LoadingHandler::percentText(c.progress), c.text);
}

TEST(LoadingScreen, PausesFiveSecondsThenATapContinues) {
  LoadingScreen s;
  s.untilLoaded();
  s.h.advance(4.9f);
  EXPECT_FALSE(s.tapToContinueShown());
  EXPECT_TRUE(s.h.object("Canvas/Screen/Loading").activeSelf());
  EXPECT_FALSE(s.loader->loadingButton->interactable);
  // Falls on the button while it is not interactable, so the scene must not change.
  s.h.tap({960, 540});
  EXPECT_EQ(s.h.world().sceneName(), "1.Loading");

  // 4.9 + 0.2 = 5.1 seconds, just past the pause.
  s.h.advance(0.2f);
  EXPECT_TRUE(s.tapToContinueShown());
  EXPECT_FALSE(s.h.object("Canvas/Screen/Loading").activeSelf());
  EXPECT_TRUE(s.loader->loadingButton->interactable);
  s.h.tap({960, 540});
  s.h.step();
  EXPECT_EQ(s.h.world().sceneName(), "2.Target");
}

TEST(LoadingScreen, ContinuesByItselfFifteenSecondsAfterTapToContinue) {
  LoadingScreen s;
  s.untilLoaded();
  s.h.advance(5.1f);
  ASSERT_TRUE(s.tapToContinueShown());
  // The prompt came at about 5.0 seconds, so the change is due at about 20.0. This stops at 19.9,
  // and the next advance reaches 20.1.
  s.h.advance(14.8f);
  EXPECT_EQ(s.h.world().sceneName(), "1.Loading");
  s.h.advance(0.2f);
  s.h.step();
  EXPECT_EQ(s.h.world().sceneName(), "2.Target");
  EXPECT_NO_THROW(s.h.object("Goal"));
}

// The real loading screen, played through: while it waits something moves, and the prompt is
// read out, then a pulsing finger says "tap!" again and again.
TEST(LoadingScreen, TheWaitIsAliveAndThePromptPulsesAndSpeaks) {
  // Without background loading there is no other thread to wait for, so the times below can be
  // counted from the start of the scene.
  Harness h({.backgroundLoads = false});
  h.loadScene("4.Loading");
  h.step();
  const engine::Vec3 duckAt = h.object("Canvas/Duck").transform().localPosition();
  h.advance(1);
  EXPECT_GT(std::abs(h.object("Canvas/Duck").transform().localPosition().x - duckAt.x), 50)
      << "nothing moves while waiting";
  // Taken as a baseline, so that only plays after this point count.
  int saidBefore = shelltest::timesPlayed("tap");
  h.advance(4.2f);
  ASSERT_TRUE(h.object("Canvas/Screen/TapToContinue").activeSelf());
  h.step();
  EXPECT_EQ(shelltest::timesPlayed("say_tap_to_play"), 1) << "the prompt is not read out";
  EXPECT_EQ(shelltest::timesPlayed("tap"), saidBefore) << "the finger talks over the prompt";
  float smallest = 10, largest = 0;
  // Samples 60 frames to catch both ends of the pulse. The starting values 10 and 0 lie outside
  // the expected scales, so the first frame replaces both.
  for (int frame = 0; frame < 60; ++frame, h.step()) {
    float s = h.object("Canvas/Screen/TapToContinue/Finger").transform().localScale().x;
    smallest = std::min(smallest, s);
    largest = std::max(largest, s);
  }
  EXPECT_GT(largest - smallest, 0.15f) << "the finger does not pulse";
  // Late enough for the finger's first "tap" after the prompt, and too early for a second.
  h.advance(2.5f);
  EXPECT_EQ(shelltest::timesPlayed("tap"), saidBefore + 1) << "the finger does not say tap";
  EXPECT_EQ(shelltest::timesPlayed("say_tap_to_play"), 1) << "the prompt is read out more than once";
}
