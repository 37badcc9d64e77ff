/*
 * Checks the washroom's controls one at a time, with exact counts, levels and timings. Most tests
 * load the scene, tap controls by path, let time run and then compare three things: the flags and
 * counters of the WashRoom component, which images or objects are showing, and the log of clips
 * played. Since those build up during a test, the order of taps and waits matters, and many checks
 * sample just before or just after a timed change. The last test does without the scene and calls
 * handlers on a component that has none of its references.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "characters/WendlowCharacters.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "scenes/washroom/WashRoom.h"

using engine::Image;
using engine::testing::Harness;

namespace {

// Mind the two kinds of path: image() and tap() put "Canvas/Room/" in front of what they are
// given, while active(), pixelOf() and carry() pass the path on as it is.
class WashRoomScene : public ::testing::Test {
 protected:
  void SetUp() override { h.loadScene("3.WashRoom"); }

  WashRoom& room() { return h.component<WashRoom>("WashRoom"); }
  Image& image(const std::string& path) { return h.component<Image>("Canvas/Room/" + path); }
  bool active(const std::string& path) { return h.object(path).activeInHierarchy(); }
  void tap(const std::string& path) { h.tapObject("Canvas/Room/" + path); }
  int plays(const std::string& clip) {
    auto clips = h.world().system<engine::AudioSystem>()->playedClips();
    return int(std::count(clips.begin(), clips.end(), clip));
  }
  // Canvas pixel of an object's centre.
  engine::Vec2 pixelOf(const std::string& path) {
    engine::Vec3 p = h.object(path).transform().position();
    return h.screenOfWorld({p.x, p.y});
  }
  void carry(const std::string& path, engine::Vec2 toCanvasPixel) {
    engine::Vec2 from = pixelOf(path);
    h.press(from);
    // Goes by way of the halfway point, then rests two frames at the target before letting go, so
    // the drag has reached it when the drop happens.
    h.move({(from.x + toCanvasPixel.x) / 2, (from.y + toCanvasPixel.y) / 2});
    h.move(toCanvasPixel);
    h.step(2);
    h.release();
  }

  Harness h;
};

}  // namespace

// The counter and the number of pieces both stop at five, while the sound is played on all six
// taps.
TEST_F(WashRoomScene, TheSixthToiletPaperTapOnlySounds) {
  tap("Cabin/DoorL");
  for (int i = 0; i < 6; ++i) {
    tap("Cabin/Roll");
    h.step(5);
  }
  EXPECT_EQ(room().count, 5);
  EXPECT_EQ(h.object("Canvas/Room/Cabin/PaperSpot").transform().childCount(), 5u);
  EXPECT_EQ(plays("tissue_out"), 6);
}

// Turns the tub on, off and on again with no wait between. A routine left over from the first
// start would make the count two and would switch the frames out of step.
TEST_F(WashRoomScene, QuickTubTapTogglingLeavesExactlyOneStreamRoutine) {
  tap("Tub/Tap");
  tap("Tub/Tap");
  EXPECT_FALSE(room().waterFlow);
  EXPECT_FALSE(image("Tub/TapWater").shown);
  EXPECT_FALSE(image("Tub/TapWater2").shown);
  EXPECT_FALSE(active("Canvas/Room/Shower/Spray"));
  EXPECT_FALSE(h.component<engine::AudioSource>("Canvas/Room/Tub/TapWater2").isPlaying());
  tap("Tub/Tap");
  ASSERT_TRUE(room().waterFlow);
  EXPECT_EQ(room().runningRoutines(), 1u);
  EXPECT_TRUE(room().isRunning(room().streamRoutine()));
  EXPECT_TRUE(h.component<engine::AudioSource>("Canvas/Room/Tub/TapWater2").isPlaying());

  // The frames alternate every 0.2 s, one routine doing it.
  h.advance(0.25f);
  EXPECT_FALSE(image("Tub/TapWater").shown);
  EXPECT_TRUE(image("Tub/TapWater2").shown);
  h.advance(0.2f);
  EXPECT_TRUE(image("Tub/TapWater").shown);
  EXPECT_FALSE(image("Tub/TapWater2").shown);
  EXPECT_EQ(room().runningRoutines(), 1u);
}

TEST_F(WashRoomScene, TheCurtainHidesTheSprayAndShowsItAgainOnlyWhileTheTubRuns) {
  // One row is a tap and what must be seen after it. The rows build on each other: row four turns
  // off the tub that row one turned on, so adding or moving a row changes what the later ones
  // should expect.
  struct Step {
    const char* tap;
    bool curtainOpen;
    bool spray;
  };
  const Step steps[] = {
      {"Tub/Tap", true, true},       {"Shower/Knob", false, false},  // closing hides the spray
      {"Shower/Knob", true, true},   {"Tub/Tap", true, false},       // opening shows it while running
      {"Shower/Knob", false, false}, {"Shower/Knob", true, false},   // ... and not once the tub is off
      {"Shower/Knob", false, false}, {"Tub/Tap", false, true},       // the tap shows it behind the curtain
  };
  int n = 0;
  for (const Step& s : steps) {
    tap(s.tap);
    EXPECT_EQ(image("Shower/CurtainOpen").shown, s.curtainOpen) << "step " << n;
    EXPECT_EQ(image("Shower/CurtainClose").shown, !s.curtainOpen) << "step " << n;
    EXPECT_EQ(active("Canvas/Room/Shower/Spray"), s.spray) << "step " << n;
    ++n;
  }
  // Five of the eight rows tap the knob; the three tub taps must not sound the curtain.
  EXPECT_EQ(plays("curtain"), 5);
}

TEST_F(WashRoomScene, ABasinTurnedOffEarlyDrainsFromTheLevelReached) {
  tap("Basin1/Tap");
  EXPECT_TRUE(image("Basin1/Stream").shown);
  EXPECT_TRUE(room().waterOn);
  // By 0.85 s the water has risen four steps of 0.1, and the next step is still to come.
  h.advance(0.85f);
  float reached = image("Basin1/Water").color.a;
  EXPECT_NEAR(reached, 0.4f, 1e-5f);
  tap("Basin1/Tap");
  EXPECT_FALSE(image("Basin1/Stream").shown);
  EXPECT_TRUE(room().waterOff);
  float highest = 0;
  for (int frame = 0; frame < 180; ++frame) {
    h.step();
    highest = std::max(highest, image("Basin1/Water").color.a);
  }
  // From 0.4 the limit leaves room for one late step to 0.5 but not for a second to 0.6.
  EXPECT_LT(highest, 0.55f) << "never filled on after the tap closed";
  EXPECT_LE(image("Basin1/Water").color.a, 0.0f);
}

TEST_F(WashRoomScene, AFullBasinFillsJustAboveOneAndDrainsInElevenSteps) {
  tap("Basin2/Tap");
  h.advance(2.5f);
  float full = 0;
  // The sum is built by repeated adding, because ten times 0.1f in floats ends slightly above 1.
  // Only the same roundings allow the exact comparison below; writing 1.0f would fail.
  for (int i = 0; i < 10; ++i) full += 0.1f;
  EXPECT_EQ(room().waterColor2, full);
  EXPECT_GT(room().waterColor2, 1.0f);
  EXPECT_EQ(image("Basin2/Water").color.a, full);

  tap("Basin2/Tap");
  int writes = 0;
  for (float last = full; writes < 20 && h.world().time().time < 10; h.step()) {
    // The loop counts changes of the water's alpha. Even on continue the step in the loop's head
    // runs, and the loop goes on past the eleventh change until the clock reaches 10 s, so a
    // twelfth would be noticed.
    if (image("Basin2/Water").color.a == last) continue;
    last = image("Basin2/Water").color.a;
    ++writes;
  }
  EXPECT_EQ(writes, 11) << "ten steps are not enough from just above 1";
  float empty = full;
  // Ten steps down from just above 1 leave a tiny rest above zero, so an eleventh is taken and the
  // level ends near -0.1.
  for (int i = 0; i < 11; ++i) empty -= 0.1f;
  EXPECT_EQ(image("Basin2/Water").color.a, empty);
  EXPECT_NEAR(empty, -0.1f, 1e-5f);
}

TEST_F(WashRoomScene, ASqueezedToyReturnsOneSecondAfterTheFirstOfTwoTaps) {
  tap("Tub/Frog");
  double first = h.world().time().time;
  EXPECT_FALSE(image("Tub/Frog").shown);
  EXPECT_TRUE(image("Tub/FrogSqueezed").shown);
  h.advance(0.5f);
  tap("Tub/FrogSqueezed");
  // Looks at every frame up to 0.98 s, then jumps past 1 s. The second tap at 0.5 s may neither
  // bring the toy back early nor put its return off to 1.5 s.
  while (h.world().time().time < first + 0.98) {
    h.step();
    ASSERT_TRUE(image("Tub/FrogSqueezed").shown);
  }
  h.advance(0.05f);
  EXPECT_TRUE(image("Tub/Frog").shown);
  EXPECT_FALSE(image("Tub/FrogSqueezed").shown);
  EXPECT_EQ(plays("toy_frog"), 2);
}

TEST_F(WashRoomScene, TheToiletSeatTriggerFollowsTheCabinDoors) {
  engine::Vec2 seat = pixelOf("Canvas/Areas/ToiletSeat");
  EXPECT_FALSE(active("Canvas/Areas/ToiletSeat"));
  carry("Boy", seat);
  h.advance(1);
  EXPECT_FALSE(h.component<WendlowCharacters>("Boy").isSitting) << "nothing touches the seat behind closed doors";

  tap("Cabin/DoorL");
  EXPECT_TRUE(active("Canvas/Areas/ToiletSeat"));
  EXPECT_FALSE(image("Cabin/DoorL").shown);
  EXPECT_TRUE(image("Cabin/OpenDoorR").shown);
  // The boy isn't touched again after the drop: the seat coming on beneath him has to be enough to
  // make him sit.
  h.advance(0.2f);
  EXPECT_TRUE(h.component<WendlowCharacters>("Boy").isSitting) << "the boy standing in front of the bowl sits";

  tap("Cabin/OpenDoorL");
  EXPECT_FALSE(active("Canvas/Areas/ToiletSeat"));
  EXPECT_TRUE(image("Cabin/DoorR").shown);
  EXPECT_EQ(plays("door"), 2);
}

TEST_F(WashRoomScene, OutOfRangeHandlerArgumentsDoNothing) {
  const int basins[] = {0, 3, -1};
  const int toys[] = {0, 4, -1};
  // The handlers are called directly with numbers on both sides of the valid ones, 1 and 2 for
  // basins and 1 to 3 for toys, which no tap on a control is needed to produce.
  for (int n : basins) room().basinTapClicked(n);
  for (int n : toys) room().toysClicked(n);
  // Gives a routine started by mistake some time to play a clip or change a picture before
  // everything is checked.
  h.step(70);
  EXPECT_TRUE(h.world().system<engine::AudioSystem>()->playedClips().empty());
  EXPECT_EQ(room().runningRoutines(), 0u);
  EXPECT_FALSE(room().waterOn || room().waterOff || room().water2On || room().water2Off);
  for (const char* toy : {"Tub/Frog", "Tub/Duck", "Tub/Osworld"}) EXPECT_TRUE(image(toy).shown) << toy;
  EXPECT_FALSE(image("Basin1/Stream").shown);
  EXPECT_FALSE(image("Basin2/Stream").shown);
}

TEST_F(WashRoomScene, TheTowelLeavesTheStandAndHangsAgainWhenCarriedBack) {
  tap("TowelStand/Full");
  EXPECT_TRUE(image("TowelStand/Empty").shown);
  EXPECT_FALSE(image("TowelStand/Full").shown);
  ASSERT_TRUE(active("Canvas/Items/Towel"));
  h.advance(0.5f);
  carry("Canvas/Items/Towel", pixelOf("Canvas/Areas/TowelArea"));
  h.step(3);
  EXPECT_FALSE(active("Canvas/Items/Towel"));
  EXPECT_TRUE(image("TowelStand/Full").shown);
  EXPECT_FALSE(image("TowelStand/Empty").shown);
}

TEST_F(WashRoomScene, TheFlushTheMainDoorAndTheVacuumRestoreThemselves) {
  tap("Cabin/DoorL");
  tap("Cabin/FlushOff");
  EXPECT_TRUE(image("Cabin/FlushOn").shown);
  EXPECT_TRUE(image("Cabin/ToiletWater").shown);
  // The flush has to be over within this time, with the lever back and the water gone.
  h.advance(1.05f);
  EXPECT_TRUE(image("Cabin/FlushOff").shown);
  EXPECT_FALSE(image("Cabin/ToiletWater").shown);

  tap("MainDoor/Closed");
  EXPECT_TRUE(active("Canvas/Room/MainDoor/Open"));
  EXPECT_FALSE(active("Canvas/Room/MainDoor/Closed"));
  tap("MainDoor/Open");
  EXPECT_TRUE(active("Canvas/Room/MainDoor/Closed"));

  tap("Vacuum");
  auto& button = h.component<engine::Button>("Canvas/Room/Vacuum");
  // The button is locked while the vacuum runs, so a second tap can't start it over; both the lock
  // and the sound must be gone after 2.05 s.
  EXPECT_FALSE(button.interactable);
  EXPECT_TRUE(h.component<engine::Animation>("Canvas/Room/Vacuum").isPlaying());
  h.advance(2.05f);
  EXPECT_TRUE(button.interactable);
  EXPECT_FALSE(h.component<engine::AudioSource>("SoundManager").isPlaying()) << "the vacuum sound is cut";
  // Adds the counts for both names, so it accepts either clip but only a single flush sound.
  EXPECT_EQ(plays("flush") + plays("toilet_flush"), 1);
}

TEST(WashRoom, AHandlerMissingItsReferencesLogsAndStops) {
  Harness h;
  // The component is made with no fields filled in, so each handler meets a missing reference
  // partway through its work.
  h.addObjects(R"({"objects": [{"name": "WashRoom", "WashRoom": {}}]})");
  WashRoom& room = h.component<WashRoom>("WashRoom");
  room.tubTapClicked();
  room.toiletRollerClicked();
  // The tub's flag is set before the missing reference is reached and isn't rolled back, while the
  // roller stops before its counter goes up.
  EXPECT_TRUE(room.waterFlow) << "the steps before the failure stay done";
  EXPECT_EQ(room.count, 0);
  EXPECT_GE(h.errors().size(), 2u);
}
