/*
 * Plays through the game's real shell scenes as a child would, by tapping objects and letting time
 * pass: from the splash to the menu, the town map and the loading screens. Unlike the flow tests,
 * it uses the shipped content, so it depends on object paths, clip names and the build list as
 * they stand there. Results are read from the scene name, transforms, component fields and played
 * clips, and several tests also demand that the run logged no errors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/audio/AudioSystem.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "play/BgSoundController.h"
#include "scenes/shared/MoveLeftRight.h"
#include "scenes/shared/Train.h"
#include "shell/LoadNewScene.h"
#include "shell/LoadingHandler.h"
#include "shell/MainMenu.h"
#include "shell/SceneIndexButton.h"
#include "tests/shell/ShellFixtures.h"

using engine::testing::Harness;

// The bar starts 0.1 s in and fills for 4 s; the menu follows 4.1 s after the bar started.
TEST(ShellScenes, TheSplashFillsItsBarThenOpensTheMenu) {
  Harness h;
  h.loadScene("0.Splash");
  // At 2.1 s the bar has been filling for 2 s of its 4, hence one half. The tolerance of 0.02
  // allows 0.08 s of drift.
  h.advance(2.1f);
  EXPECT_NEAR(h.object("Canvas/Fill").transform().localScale().x, 0.5f, 0.02f);
  // Now at 4.15 s: the bar was full at 4.1 s, but the menu is due at 4.2 s, so the splash must
  // still be open. The next 0.1 s crosses that moment.
  h.advance(2.05f);
  EXPECT_EQ(h.world().sceneName(), "0.Splash");
  EXPECT_FLOAT_EQ(h.object("Canvas/Fill").transform().localScale().x, 1.0f);
  h.advance(0.1f);
  h.step();
  EXPECT_EQ(h.world().sceneName(), "1.MainMenu");
  // Only errors that mention the shell fail the test; others are let through.
  for (const auto& e : h.errors()) EXPECT_EQ(e.find("shell"), std::string::npos) << e;
}

TEST(ShellScenes, PlayOpensTheTownMapWhoseWashroomGoesThroughTheLoadingScreen) {
  Harness h;
  h.prefs().setInt("privacy", 1);  // the consent panel was closed on an earlier start
  h.loadScene("1.MainMenu");
  EXPECT_EQ(shelltest::timesPlayed("welcome"), 1);
  EXPECT_EQ(shelltest::timesPlayed("bg_music"), 1);
  h.tapObject("Canvas/Play");
  h.step();
  ASSERT_EQ(h.world().sceneName(), "2.Selection");
  h.tapObject("Canvas/WashRoomCard");
  h.step();
  ASSERT_EQ(h.world().sceneName(), "4.Loading");
  // The same loading screen can lead to different places, so the card must have told it which
  // build-list index to open. The washroom is 3.
  EXPECT_EQ(h.component<LoadingHandler>("Canvas/Screen").sceneIndex, 3);
  // The music came with the menu and has been through two scene changes since, so it must be
  // neither lost nor doubled.
  EXPECT_EQ(shelltest::countNamed(h, "BackgroundMusic"), 1);
}

TEST(ShellScenes, TheOverlaysFollowEachScenesCameraAndTheTrophyHidesOnTheSplash) {
  Harness h;
  h.loadScene("0.Splash");
  EXPECT_FALSE(h.object("AchievementsOverlay/Trophy").activeSelf());
  h.world().loadScene("2.Selection");
  h.step(2);
  EXPECT_TRUE(h.object("AchievementsOverlay/Trophy").activeSelf());
  // A scene change replaces the camera, so an overlay that kept its old one would point at a
  // camera that is gone. Both canvases must name the current main camera.
  auto* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(h.component<engine::Canvas>("HomeOverlay").worldCamera.get(), camera);
  EXPECT_EQ(h.component<engine::Canvas>("AchievementsOverlay").worldCamera.get(), camera);
  h.tapObject("HomeOverlay/Content/Home");
  h.step();
  EXPECT_EQ(h.world().sceneName(), "1.MainMenu");
}

// Every place of the town has its picture; one whose place is not built yet answers a tap
// with a wiggle and a boing, and stays on the map.
TEST(ShellScenes, ThePicturesOfPlacesNotBuiltYetWiggleAndBoing) {
  Harness h({.backgroundLoads = false});
  h.loadScene("2.Selection");
  const std::vector<std::string>& list = h.world().buildList();
  // The highest index needed is 16 and counting starts at 0, so the list must hold at least 17
  // names.
  ASSERT_GE(list.size(), 17u) << "the town's planned places 5 to 16 have their indices";
  std::vector<std::string> paths;
  for (auto* button : h.world().findObjectsOfType<engine::Button>()) {
    // A picture of a place is recognised by the component that opens it, which leaves out the
    // map's other buttons. Paths are kept instead of pointers because the loop below may reload
    // the scene and destroy these objects.
    const engine::GameObject& go = button->gameObject();
    if (go.getComponent<SceneIndexButton>() || go.getComponent<LoadNewScene>()) paths.push_back(go.path());
  }
  EXPECT_EQ(paths.size(), 14u) << "the washroom, the twelve places after the loading screen and the dressing-up corner";
  for (const std::string& path : paths) {
    // Played clips pile up over the run, so the boing is checked as one more than before the tap.
    int before = shelltest::timesPlayed("not_yet_boing");
    h.tapObject(path);
    h.step();
    // This place is built and its tap left the map. Return for the next picture and skip the
    // wiggle checks, which concern only pictures that stay.
    if (h.world().sceneName() != "2.Selection") {
      h.loadScene("2.Selection");
      continue;
    }
    EXPECT_EQ(shelltest::timesPlayed("not_yet_boing"), before + 1) << path;
    // A wiggle swings both ways and passes through zero, so the largest angle over twelve frames
    // is taken and not a single reading.
    float most = 0;
    for (int frame = 0; frame < 12; ++frame, h.step())
      most = std::max(most, std::abs(h.object(path).transform().localRotation()));
    EXPECT_GT(most, 5) << path << " did not wiggle";
    h.advance(0.5f);
    EXPECT_FLOAT_EQ(h.object(path).transform().localRotation(), 0) << path << " stays askew";
  }
  // The message is evaluated only when the expectation fails, so `front()` is not called on an
  // empty list.
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST(ShellScenes, TheTownMapsSunCarsBusAndTrainAnswerATapWithASoundAndAMotion) {
  Harness h({.backgroundLoads = false});
  h.loadScene("2.Selection");
  h.advance(0.5f);
  auto sounds = [&] { return int(h.world().system<engine::AudioSystem>()->playedClips().size()); };
  struct Case {
    const char* path;
    std::function<float()> motion;  // a reading that a tap changes
  };
  // Returns a reader that looks the object up afresh on each call, so the same function serves
  // before and after the tap.
  auto scaleOf = [&](const char* path) { return [&h, path] { return h.object(path).transform().localScale().y; }; };
  auto speedOf = [&](const char* path) { return [&h, path] { return h.component<MoveLeftRight>(path).movingSpeed; }; };
  // Each toy shows its motion in a different value: the sun in its height scale, the car and bus
  // in their speed, the train in its start flag, turned into 0 or 1.
  const Case cases[] = {{"Canvas/Sun", scaleOf("Canvas/Sun")},
                        {"Canvas/PatrolCar", speedOf("Canvas/PatrolCar")},
                        {"Canvas/PatrolBus", speedOf("Canvas/PatrolBus")},
                        {"Canvas/Train", [&h] { return h.component<Train>("Canvas/Train").isStart ? 1.f : 0.f; }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    int before = sounds();
    float reading = c.motion();
    h.tapObject(c.path);
    h.advance(0.1f);
    EXPECT_GT(sounds(), before) << "a sound";
    EXPECT_NE(c.motion(), reading) << "a motion";
  }
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// The duck by the pond is a toy to pull about while choosing: drawn above the pictures while
// carried, back home when let go, and carrying it over a picture opens no place.
TEST(ShellScenes, TheTownMapsDuckFollowsTheFingerAndWaddlesHomeWhenLetGo) {
  Harness h({.backgroundLoads = false});
  h.loadScene("2.Selection");
  h.step();
  engine::Transform& duck = h.object("Canvas/Duck").transform();
  const engine::Vec3 home = duck.position();
  const int order = duck.siblingIndex();
  // Screen point (1660, 990): the middle of a 1920 by 1080 screen plus the duck's offset from it.
  h.press({960 + 700, 540 + 450});
  h.move({1000, 600});
  h.move({1200, 700});
  EXPECT_GT(std::abs(duck.position().x - home.x), 1.0f) << "it follows the finger";
  // Siblings are drawn in order, so the last one is on top.
  EXPECT_EQ(duck.siblingIndex(), int(duck.parent()->childCount()) - 1) << "above the pictures";
  h.release();
  h.step();
  EXPECT_EQ(duck.position(), home);
  EXPECT_EQ(duck.siblingIndex(), order);
  // Gives a place opened by mistake time to appear before the scene name is read.
  h.advance(0.5f);
  EXPECT_EQ(h.world().sceneName(), "2.Selection");
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// The dressing-up corner is a place of the town: its picture on the map opens its own
// loading screen, which shows its words and opens the corner after a tap.
TEST(ShellScenes, TheDressUpPictureOpensTheCornerThroughItsOwnLoadingScreen) {
  Harness h({.backgroundLoads = false});
  h.loadScene("2.Selection");
  h.tapObject("Canvas/DressUpCornerCard");
  h.step(2);
  ASSERT_EQ(h.world().sceneName(), "Loading.DressUpCorner");
  EXPECT_EQ(h.component<engine::Text>("Canvas/Screen/Loading/Words").text, "Finding the costumes...");
  // Waits up to 480 steps for the prompt, because the tap that opens the corner counts only once
  // it is shown.
  EXPECT_TRUE(h.stepUntil([&] { return h.object("Canvas/Screen/TapToContinue").activeSelf(); }, 60 * 8));
  h.tapObject("Canvas/Screen");
  h.step(3);
  EXPECT_EQ(h.world().sceneName(), "DressUpCorner");
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}
