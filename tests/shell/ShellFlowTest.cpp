/*
 * Drives the shell's scene changes through small made-up scenes and checks what survives, repeats
 * or changes along the way. Tests about scene changes write a throw-away content folder, start a
 * harness on it and load scenes by name or index; the heart tests add objects straight to a plain
 * harness. The folder has to be made before the harness that reads it and has to outlive it, which
 * the order of declaration in each test ensures. Played clips are counted over the harness's run,
 * so a count of one also shows that a later visit added none.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/testing/Harness.h"
#include "play/BgSoundController.h"
#include "shell/HomeOverlayCanvas.h"
#include "shell/MainMenu.h"
#include "shell/Splash.h"
#include "shell/UiController.h"
#include "tests/shell/ShellFixtures.h"

using engine::testing::Harness;
using engine::testing::HarnessOptions;
using shelltest::SceneFolder;

namespace {

const char* kEmpty = R"([{"name": "Floor"}])";

// The greeting's source does not play on awake, so a played "hello" must have been started by the
// menu and not by the scene merely loading.
const char* kMenu = R"([{"name": "Menu",
  "MainMenu": {"glow": ["Glow"], "welcomeSound": "Greeting"}},
  {"name": "Glow"},
  {"name": "Greeting", "AudioSource": {"clip": "hello", "playOnAwake": false}}])";

// This source plays on awake, so a second copy that got as far as starting would show up as a
// second "tune".
const char* kMusic = R"([{"name": "Music", "BgSoundController": {},
  "AudioSource": {"clip": "tune", "loop": true, "playOnAwake": true}}])";

// Objects marked Dont_Destroy are carried over to the next scene, which is how the overlay reaches
// scenes that do not list it.
const char* kOverlay = R"([{"name": "Overlay", "Dont_Destroy": {}, "children": [{"name": "Content"}]}])";

}  // namespace

TEST(ShellFlow, TheGreetingPlaysOncePerRun) {
  SceneFolder content({{"0.Splash", kEmpty}, {"1.MainMenu", kMenu}, {"2.Selection", kEmpty}});
  // Each pass makes a new harness, which stands for a new start of the game. The greeting must be
  // heard again in the second pass, so the memory of having greeted may not leak from one run into
  // the next.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    Harness h(HarnessOptions{.contentDir = content.dir()});
    h.loadScene("1.MainMenu");
    h.loadScene("2.Selection");
    h.loadScene("1.MainMenu");
    EXPECT_EQ(shelltest::timesPlayed("hello"), 1);
    h.loadScene("2.Selection");
    h.loadScene("1.MainMenu");
    EXPECT_EQ(shelltest::timesPlayed("hello"), 1) << "never twice in a run";
    EXPECT_FALSE(engine::input().multiTouchEnabled());
  }
}

TEST(ShellFlow, TheGlowsTurnOneDegreeEachFrame) {
  SceneFolder content({{"0.Splash", kEmpty}, {"1.MainMenu", kMenu}});
  Harness h(HarnessOptions{.contentDir = content.dir()});
  h.loadScene("1.MainMenu");
  // Nine steps give ten degrees because loading the scene already ran one frame. The turn is in
  // the negative direction.
  h.step(9);
  EXPECT_FLOAT_EQ(h.object("Glow").transform().localRotation(), -10.0f);
}

TEST(ShellFlow, TheMusicObjectIsNotDuplicatedOnReturning) {
  SceneFolder content({{"0.Splash", kEmpty}, {"1.MainMenu", kMusic}, {"2.Selection", kEmpty}});
  Harness h(HarnessOptions{.contentDir = content.dir()});
  h.loadScene("1.MainMenu");
  // The address is kept to show that the first object is the one that lives on; a count of one
  // alone would also pass if the newcomer had replaced it.
  engine::GameObject* music = &h.object("Music");
  h.loadScene("2.Selection");
  h.loadScene("1.MainMenu");
  h.step();
  EXPECT_EQ(shelltest::countNamed(h, "Music"), 1);
  EXPECT_EQ(&h.object("Music"), music);
  EXPECT_EQ(shelltest::timesPlayed("tune"), 1);
  EXPECT_TRUE(music->getComponent<engine::AudioSource>()->isPlaying());
}

// The splash and the menu are known by what they hold, not by their place in the list: a
// loading screen outside the build list shows the overlay like every other scene.
TEST(ShellFlow, TheOverlayIsHiddenOnSplashAndMenuAndSmallerElsewhere) {
  const std::string splash = R"([{"name": "Overlay", "Dont_Destroy": {}, "children": [{"name": "Content"}]},
    {"name": "Fill"}, {"name": "Splash", "Splash": {"fill": "Fill"}}])";
  SceneFolder content({{"0.Splash", splash},
                       {"1.MainMenu", kMenu},
                       {"2.Selection", kEmpty},
                       {"3.Play", kEmpty},
                       {"4.Loading", kEmpty}});
  Harness h(HarnessOptions{.contentDir = content.dir()});
  h.loadScene("0.Splash");
  // Scale 0 means hidden. The last case returns to the menu after scenes at 0.6, so the overlay
  // must shrink away again and not just start out hidden.
  const struct {
    int index;
    float scale;
  } cases[] = {{0, 0}, {1, 0}, {2, 0.6f}, {3, 0.6f}, {4, 0.6f}, {1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    // Scene 0 is already open. Loading it again would also bring a second overlay description into
    // play, which this test does not set out to check.
    if (c.index != 0) h.world().loadScene(c.index);
    h.step(2);
    // Asserted before the scale is read, so a scene change that has not happened yet fails here
    // and is not mistaken for a wrong scale.
    ASSERT_EQ(h.world().sceneIndex(), c.index);
    engine::Vec3 s = h.object("Overlay/Content").transform().localScale();
    EXPECT_FLOAT_EQ(s.x, c.scale);
    EXPECT_FLOAT_EQ(s.y, c.scale);
  }
  EXPECT_EQ(shelltest::countNamed(h, "Overlay"), 1);
}

TEST(ShellFlow, HeartsComeOnePerPairOfPlaces) {
  Harness h;
  std::string places;
  for (int i = 0; i < 10; ++i) places += (i ? ", " : "") + std::string("\"Place") + std::to_string(i) + "\"";
  // The JSON is left open here; the loop appends the ten places and the closing brackets are added
  // when it is parsed. The heart prefab is an inactive object of the same scene, found by name.
  std::string scene = R"({"objects": [{"name": "Ui", "UiController": {"HearthPositions": [)" + places +
                      R"(], "heartPrefab": "Heart"}}, {"name": "Heart", "active": false})";
  // Every place gets its own x, so comparing positions below tells whether a heart sits on its own
  // place and not on a neighbour's.
  for (int i = 0; i < 10; ++i)
    scene += R"(, {"name": "Place)" + std::to_string(i) + R"(", "pos": [)" + std::to_string(i) + R"(, 3]})";
  h.addObjects(engine::Json::parse(scene + "]}"));
  h.step();
  // Each number is the index of a place, not a choice of 0 or 1 within the pair. The pairs are
  // (0,1), (2,3), (4,5), (6,7) and (8,9), so these pick 1, 2, 5, 6 and 9 in turn.
  h.world().random().scriptInts({1, 2, 5, 6, 9});
  h.component<UiController>("Ui").generateHeart();
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    engine::Transform& place = h.object("Place" + std::to_string(i)).transform();
    bool chosen = i == 1 || i == 2 || i == 5 || i == 6 || i == 9;
    ASSERT_EQ(place.childCount(), chosen ? 1u : 0u);
    if (chosen) {
      EXPECT_EQ(place.child(0)->position(), place.position());
    }
  }
}

TEST(ShellFlow, RandomHeartsStillComeOnePerPair) {
  Harness h;
  std::string places;
  for (int i = 0; i < 10; ++i) places += (i ? ", " : "") + std::string("\"Place") + std::to_string(i) + "\"";
  std::string scene = R"({"objects": [{"name": "Ui", "UiController": {"HearthPositions": [)" + places +
                      R"(], "heartPrefab": "Heart"}}, {"name": "Heart", "active": false})";
  for (int i = 0; i < 10; ++i) scene += R"(, {"name": "Place)" + std::to_string(i) + R"("})";
  h.addObjects(engine::Json::parse(scene + "]}"));
  h.step();
  const int rounds = 40;
  // Hearts from earlier rounds stay where they are, so each pair should end with 40 between its
  // two places.
  for (int r = 0; r < rounds; ++r) h.component<UiController>("Ui").generateHeart();
  size_t firsts = 0;
  for (int pair = 0; pair < 5; ++pair) {
    SCOPED_TRACE(pair);
    size_t a = h.object("Place" + std::to_string(2 * pair)).transform().childCount();
    size_t b = h.object("Place" + std::to_string(2 * pair + 1)).transform().childCount();
    EXPECT_EQ(a + b, size_t(rounds));
    firsts += a;
  }
  // Of 5 times 40 = 200 hearts, some must be on the first place of a pair and some on the second.
  // The bounds are taken over the five pairs together, not for each pair.
  EXPECT_GT(firsts, 0u);
  EXPECT_LT(firsts, size_t(5 * rounds));
}

TEST(ShellFlow, TheOverlayPlaysTheScenesParticlesAFifthOfASecondLater) {
  SceneFolder content(
      {{"0.Splash", kOverlay}, {"1.MainMenu", R"([{"name": "particles", "ParticleSystem": {"playOnAwake": false}}])"}});
  Harness h(HarnessOptions{.contentDir = content.dir()});
  // The overlay exists only in the splash, so that scene must be loaded first; the particles come
  // with the menu that follows.
  h.loadScene("0.Splash");
  h.loadScene("1.MainMenu");
  auto& burst = h.component<engine::ParticleSystem>("particles");
  h.component<HomeOverlayCanvas>("Overlay").play();
  // The two readings are at 0.15 s and 0.25 s, on either side of the 0.2 s delay.
  h.advance(0.15f);
  EXPECT_FALSE(burst.isPlaying());
  h.advance(0.1f);
  EXPECT_TRUE(burst.isPlaying());
}
