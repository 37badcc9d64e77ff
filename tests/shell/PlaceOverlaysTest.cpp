// The persistent overlays as the child meets them on the way through the town: the loading
// screens, the places' map and camera buttons, the second visit of a place and the menu's
// panels over the trophy.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/UiPointerRouter.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Settings.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "play/MotionSettings.h"
#include "services/ParentalGate.h"
#include "shell/LoadingHandler.h"
#include "shell/ParentsCorner.h"
#include "tests/shell/ShellFixtures.h"

using engine::testing::Harness;
using engine::testing::HarnessOptions;

namespace {

// The list is kept by hand: a loading screen is covered by the first test only when its name
// stands here.
const std::vector<std::string> kLoadingScreens = {
    "4.Loading",       "Loading.Beach",       "Loading.Cafeteria", "Loading.EatingRoom", "Loading.EgluRoom",
    "Loading.Fishing", "Loading.GardenScene", "Loading.IceLand",   "Loading.IceSkating", "Loading.Kitchen",
    "Loading.SnowMan", "Loading.Surfing",     "Loading.Underwater"};

// A run that began on the splash, so the overlays made there are alive.
struct TownRun {
  Harness h{HarnessOptions{.backgroundLoads = false}};
  TownRun() {
    // Both preferences are stored before the splash loads, so the first scene already finds them.
    h.prefs().setInt("privacy", 1);
    h.prefs().setInt("rateus", 1);
    h.loadScene("0.Splash");
  }
  // Changes the scene inside the running world, so the overlays made on the splash come along. A
  // failed ASSERT leaves only this helper, and the calling test goes on.
  void open(const std::string& scene) {
    h.world().loadScene(scene);
    h.step(2);
    ASSERT_EQ(h.world().sceneName(), scene);
  }
  // An object scaled to nothing counts as hidden even while it is active. The path must exist in
  // either case.
  bool shown(const std::string& path) {
    engine::GameObject& go = h.object(path);
    return go.activeInHierarchy() && go.transform().lossyScale().x > 0;
  }
  // The object a tap at the centre of `path` lands on.
  engine::GameObject* tappedAt(const std::string& path) {
    // Only asks the router which graphic would take the tap, without pressing anything, so a test
    // can probe a covered button and leave the scene as it is. Where no graphic is hit the result
    // is null.
    engine::Vec3 at = h.object(path).transform().position();
    engine::Graphic* g = h.world().system<engine::UiPointerRouter>()->hit(h.screenOfWorld({at.x, at.y}));
    return g ? &g->gameObject() : nullptr;
  }
  bool isInside(engine::GameObject* go, const std::string& ancestor) {
    // The ancestor itself counts as inside. A null hit gives false before anything is
    // dereferenced.
    return go && (&go->transform() == &h.object(ancestor).transform() ||
                  go->transform().isChildOf(h.object(ancestor).transform()));
  }
};

TEST(PlaceOverlays, EveryLoadingScreenShowsTheOverlaysAndGoesBackToTheMapOnEscape) {
  for (const auto& screen : kLoadingScreens) {
    SCOPED_TRACE(screen);
    // A new run for every screen, because a place already visited in a run skips the wait on its
    // loading screen.
    TownRun run;
    run.open(screen);
    EXPECT_TRUE(run.shown("HomeOverlay/Content/Home"));
    EXPECT_TRUE(run.shown("HomeOverlay/Content/HeartButton"));
    EXPECT_TRUE(run.shown("AchievementsOverlay/Trophy"));
    EXPECT_FALSE(run.shown("HomeOverlay/Content/TownMap")) << "the screen is on its way to a place already";
    run.h.key(engine::Key::Escape);
    run.h.step();
    EXPECT_EQ(run.h.world().sceneName(), "2.Selection");
  }
}

TEST(PlaceOverlays, APlaceHasAButtonBackToTheMapAndHomeStillGoesToTheMenu) {
  TownRun run;
  run.open("10.Beach");
  ASSERT_TRUE(run.shown("HomeOverlay/Content/TownMap"));
  EXPECT_TRUE(run.shown("HomeOverlay/Content/Camera"));
  run.h.tapObject("HomeOverlay/Content/TownMap");
  run.h.step();
  EXPECT_EQ(run.h.world().sceneName(), "2.Selection");
  // The overlay outlives the scene change, so the button still exists on the map and has to be
  // hidden there.
  EXPECT_FALSE(run.shown("HomeOverlay/Content/TownMap")) << "the map has no way back to itself";
  EXPECT_FALSE(run.shown("HomeOverlay/Content/Camera"));
  run.open("7.Kitchen");
  run.h.tapObject("HomeOverlay/Content/Home");
  run.h.step();
  EXPECT_EQ(run.h.world().sceneName(), "1.MainMenu");
}

// The dressing-up corner's racks fill its top corners: its trophy waits where the scene puts
// it, the next place has it back in its own corner, and tapping it there still opens the list.
TEST(PlaceOverlays, APlaceCanGiveTheTrophyAPlaceOfItsOwn) {
  TownRun run;
  run.open("3.WashRoom");
  // Taken in an ordinary place first, as the measure for the return at the end.
  const engine::Vec3 home = run.h.object("AchievementsOverlay/Trophy").transform().localPosition();
  run.open("DressUpCorner");
  run.h.step();
  const engine::Vec3 placed = run.h.object("AchievementsOverlay/Trophy").transform().localPosition();
  EXPECT_NEAR(placed.x, 430, 0.5f);
  EXPECT_NEAR(placed.y, 440, 0.5f);
  // At its new place the trophy must also be the topmost graphic, or a tap would go to something
  // lying over it.
  EXPECT_TRUE(run.isInside(run.tappedAt("AchievementsOverlay/Trophy"), "AchievementsOverlay/Trophy"));
  run.open("10.Beach");
  run.h.step();
  const engine::Vec3 back = run.h.object("AchievementsOverlay/Trophy").transform().localPosition();
  EXPECT_NEAR(back.x, home.x, 0.5f);
  EXPECT_NEAR(back.y, home.y, 0.5f);
  // The message is built only when the check fails, and then the list has a first entry.
  EXPECT_TRUE(run.h.errors().empty()) << run.h.errors().front();
}

TEST(PlaceOverlays, TheCameraTakesAPictureWithoutAGateWithTheShutterAndAFlash) {
  engine::settings().set("parentalGate", "true");
  TownRun run;
  run.open("5.GardenScene");
  run.h.tapObject("HomeOverlay/Content/Camera");
  run.h.step(3);
  for (auto& e : run.h.errors()) ADD_FAILURE() << e;
  // No gate at all is as good as a closed one, so a null current() passes.
  EXPECT_FALSE(ParentalGate::current() && ParentalGate::current()->isOpen());
  std::vector<std::filesystem::path> pictures;
  for (const auto& e : std::filesystem::directory_iterator(run.h.dataDir() / "Tovendale"))
    if (e.path().filename().string().starts_with("TempImages")) pictures.push_back(e.path());
  // An ASSERT, because the next check reads the first entry.
  ASSERT_EQ(pictures.size(), 1u) << "a headless run draws the frame the camera takes";
  EXPECT_GT(std::filesystem::file_size(pictures[0]), 1000u);
  EXPECT_EQ(shelltest::timesPlayed("photo_click"), 1);
  auto& flash = run.h.component<engine::Image>("HomeOverlay/Flash");
  EXPECT_TRUE(flash.gameObject().activeSelf());
  // The flash is still over half strength three frames after the tap, and a second later it must
  // have faded below 0.05.
  EXPECT_GT(flash.opacity(), 0.5f);
  EXPECT_TRUE(run.shown("HomeOverlay/Content/Home")) << "the buttons come back after the picture";
  run.h.advance(1);
  EXPECT_LT(flash.opacity(), 0.05f);
  run.h.tapObject("HomeOverlay/Content/Camera");
  run.h.step(3);
  int count = 0;
  // Counts every regular file, whatever its name, so an overwritten first picture gives 1 and a
  // stray extra file gives 3; both fail.
  for (const auto& e : std::filesystem::directory_iterator(run.h.dataDir() / "Tovendale")) count += e.is_regular_file();
  EXPECT_EQ(count, 2) << "a second picture in the same second keeps its own file";
}

TEST(PlaceOverlays, WithCalmMotionTheCameraTakesItsPictureWithoutTheFlash) {
  TownRun run;
  MotionSettings::setCalm(true);
  run.open("5.GardenScene");
  run.h.tapObject("HomeOverlay/Content/Camera");
  auto& flash = run.h.component<engine::Image>("HomeOverlay/Flash");
  bool flashed = false;
  // The loop starts right after the tap and looks at each of the 30 frames, so even a flash
  // lasting a single frame is caught and remembered.
  for (int frame = 0; frame < 30; ++frame) {
    run.h.step();
    flashed = flashed || (flash.gameObject().activeInHierarchy() && flash.opacity() > 0);
  }
  EXPECT_FALSE(flashed);
  EXPECT_EQ(shelltest::timesPlayed("photo_click"), 1) << "the shutter still says a picture was taken";
  EXPECT_TRUE(std::filesystem::exists(run.h.dataDir() / "Tovendale"));
  for (auto& e : run.h.errors()) ADD_FAILURE() << e;
}

// The first visit of a place in a run keeps the pause before tap-to-continue; a later visit
// of the same place opens it as soon as it is loaded, and another place still pauses.
TEST(PlaceOverlays, ASecondVisitOfAPlaceSkipsTheLoadingScreensWait) {
  TownRun run;
  run.open("Loading.Beach");
  run.h.advance(4);
  EXPECT_EQ(run.h.world().sceneName(), "Loading.Beach");
  // Four seconds were not enough to leave the screen; at about five and a half the tap must carry
  // the child on.
  run.h.advance(1.5f);
  run.h.tapObject("Canvas/Screen");
  run.h.step(2);
  ASSERT_EQ(run.h.world().sceneName(), "10.Beach");
  // Not through open(), which insists that the loading screen is still there after two steps; on
  // this second visit the beach may have opened by then.
  run.h.world().loadScene("Loading.Beach");
  run.h.step(3);
  EXPECT_EQ(run.h.world().sceneName(), "10.Beach");
  run.open("Loading.Kitchen");
  // Two seconds is well inside the pause, which lasted over four seconds on the beach's first
  // visit, but far beyond the three frames a known place needs.
  run.h.advance(2);
  EXPECT_EQ(run.h.world().sceneName(), "Loading.Kitchen");
}

TEST(PlaceOverlays, AVisitLeftOnTheLoadingScreenIsNoVisit) {
  TownRun run;
  run.open("Loading.Beach");
  // Leaves before the beach itself has opened. If reaching the loading screen already counted as a
  // visit, the second one would move on within a few frames and the last check would fail.
  run.h.key(engine::Key::Escape);
  run.h.step();
  run.open("Loading.Beach");
  run.h.advance(2);
  EXPECT_EQ(run.h.world().sceneName(), "Loading.Beach");
}

class MenuOverlays : public ::testing::Test {
 protected:
  // The run is a member, so the splash has already loaded when this body starts; the gate is
  // switched off before the menu opens.
  MenuOverlays() {
    engine::settings().set("parentalGate", "false");
    run.open("1.MainMenu");
  }
  void openTrophies() {
    run.h.tapObject("AchievementsOverlay/Trophy");
    // The wait gives the panel time to be in place before a test asks what lies on top.
    run.h.advance(3.5f);
  }
  TownRun run;
};

TEST_F(MenuOverlays, TheParentsCornerGearIsTappedAtItsMiddle) {
  // Probed before the tap: were something lying over the gear's middle, this line would tell it
  // apart from a gear that does not respond.
  EXPECT_TRUE(run.isInside(run.tappedAt("Canvas/ParentsCorner/Open"), "Canvas/ParentsCorner/Open"));
  run.h.tapObject("Canvas/ParentsCorner/Open");
  run.h.step();
  EXPECT_TRUE(run.h.object("Canvas/ParentsCorner/Panel").activeSelf());
}

TEST_F(MenuOverlays, AnOpenParentsCornerCoversTheTrophyAndTheCornerButtons) {
  run.h.tapObject("Canvas/ParentsCorner/Open");
  run.h.step();
  // The two belong to different canvases, and the panel to a third, so this checks the order
  // between canvases and not only within one.
  for (const char* over : {"AchievementsOverlay/Trophy", "ServicesCanvas/buttons/Rate"}) {
    SCOPED_TRACE(over);
    EXPECT_TRUE(run.isInside(run.tappedAt(over), "Canvas/ParentsCorner/Panel"));
  }
}

TEST_F(MenuOverlays, TheTrophiesPanelCoversTheServiceButtons) {
  openTrophies();
  for (const char* button : {"Share", "Rate", "MoreGames", "Privacy"}) {
    SCOPED_TRACE(button);
    EXPECT_TRUE(run.isInside(run.tappedAt(std::string("ServicesCanvas/buttons/") + button),
                             "AchievementsOverlay/PanelPlace/Panel"));
  }
}

TEST_F(MenuOverlays, PanelsOpenedOverTheTrophiesPanelComeOverIt) {
  openTrophies();
  // Opened by a call instead of a tap, so the test does not depend on the gear being reachable
  // while the trophies panel is up.
  run.h.component<ParentsCorner>("Canvas/ParentsCorner").open();
  run.h.step();
  EXPECT_TRUE(run.isInside(run.tappedAt("Canvas/ParentsCorner/Panel/Card"), "Canvas/ParentsCorner/Panel"));
  // Closed first so that the Escape below reaches the menu. The test never closes the trophies
  // panel itself, so the leave question has to come out above it.
  run.h.component<ParentsCorner>("Canvas/ParentsCorner").close();
  run.h.step();
  run.h.key(engine::Key::Escape);  // the menu's own back key: the leave question
  run.h.step();
  ASSERT_TRUE(run.h.object("ServicesCanvas/ExitPanel").activeSelf());
  EXPECT_TRUE(run.isInside(run.tappedAt("ServicesCanvas/ExitPanel/Card/No"), "ServicesCanvas/ExitPanel"));
}

}  // namespace
