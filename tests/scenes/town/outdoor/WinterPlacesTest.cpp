/*
 * Plays through the snowman, ice land and skating places with taps and carried objects, checking
 * what each action starts, stops and adds to the stored progress. Each test loads its own Place,
 * acts through pixels or object paths, lets time pass and then reads components back. Order
 * matters within a test: snowman parts depend on earlier parts, and a second tap on the same
 * figure usually undoes the first. Where something lasts a set time, the state is read shortly
 * before and shortly after its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/iceland/IceLandScene.h"
#include "scenes/iceskating/IceSkatingScene.h"
#include "scenes/iceskating/SkatingIce.h"
#include "scenes/shared/MoveLeftRight.h"
#include "scenes/snowman/HammerMouseController.h"
#include "scenes/snowman/SnowmanColliderController.h"
#include "scenes/snowman/SnowmanScene.h"
#include "tests/scenes/town/outdoor/OutdoorFixture.h"

using outdoortest::Place;

namespace {

constexpr const char* kSnowMan = "Canvas/Field/SnowMan";

}  // namespace

TEST(SnowManPlace, TheCapWaitsForTheUpperBodyAndEachAcceptedPartCountsTen) {
  Place p("6.SnowManScene");
  auto& snowman = p.h.component<SnowmanColliderController>(kSnowMan);
  p.carry("Canvas/Items/Cap", kSnowMan);
  EXPECT_TRUE(p.active("Canvas/Items/Cap")) << "a cap before the upper body stays loose";
  EXPECT_FALSE(p.active("Canvas/Field/SnowMan/Cap"));
  EXPECT_EQ(p.progress("Snow_Man"), 0.0f);

  p.carry("Canvas/Items/UpperBody", kSnowMan);
  EXPECT_FALSE(p.active("Canvas/Items/UpperBody"));
  EXPECT_TRUE(p.active("Canvas/Field/SnowMan/UpperBody"));
  EXPECT_EQ(p.progress("Snow_Man"), 10.0f);

  // Out of the snowman's area and back in again.
  p.carry("Canvas/Items/Cap", kSnowMan, {{1700, 600}, {1700, 900}});
  EXPECT_FALSE(p.active("Canvas/Items/Cap"));
  EXPECT_TRUE(p.active("Canvas/Field/SnowMan/Cap"));
  EXPECT_EQ(p.progress("Snow_Man"), 20.0f);
  // Two accepted parts at 10 each agree with the progress of 20, so the refused cap was not
  // counted. Two of five parts are not enough for the dance.
  EXPECT_EQ(snowman.count, 2);
  EXPECT_FALSE(p.h.component<engine::Animation>(kSnowMan).isPlaying());
}

TEST(SnowManPlace, TheFinishedSnowmanDancesAndDancesAgainWheneverSomethingTouchesIt) {
  Place p("6.SnowManScene");
  auto& dance = p.h.component<engine::Animation>(kSnowMan);
  // UpperBody has to come first, and the cap is kept back so that it alone completes the snowman.
  for (const char* part : {"UpperBody", "Hand1", "Hand2", "SkarfPart2"})
    p.carry(std::string("Canvas/Items/") + part, kSnowMan);
  EXPECT_FALSE(dance.isPlaying());
  EXPECT_FALSE(p.h.component<engine::Button>(kSnowMan).enabled());
  p.carry("Canvas/Items/Cap", kSnowMan);
  EXPECT_EQ(p.progress("Snow_Man"), 50.0f);
  EXPECT_TRUE(dance.isPlaying()) << "at once with the fifth part";
  EXPECT_TRUE(p.h.component<engine::Button>(kSnowMan).enabled());
  EXPECT_TRUE(p.h.component<engine::Button>("Canvas/Field/SnowMan/UpperBody").enabled());

  // Stopped by hand, so that playing afterwards can only mean a fresh start.
  dance.stop();
  // The hammer is no snowman part, so it sets off the dance without adding to the progress.
  p.carry("Canvas/Items/Hammer", kSnowMan);
  EXPECT_TRUE(dance.isPlaying()) << "anything entering replays it";
  EXPECT_EQ(p.progress("Snow_Man"), 50.0f);
}

TEST(SnowManPlace, TheHintShowsOnlyWhileASnowmanPartIsCarried) {
  Place p("6.SnowManScene");
  const std::string hint = "Canvas/Field/SnowMan/Hint";
  p.h.press(p.pixelOf("Canvas/Items/Hand1"));
  // The hint must appear with the first movement, as no extra frame is run before it is checked.
  p.h.move({900, 300});
  EXPECT_TRUE(p.active(hint));
  p.h.release();
  p.h.step();
  EXPECT_FALSE(p.active(hint));
}

TEST(SnowManPlace, AMouseHitWithTheHammerSeesStarsForFiveSecondsThenHides) {
  Place p("6.SnowManScene");
  const std::string mouse = "Canvas/Field/Mouse1";
  // The mouse has to be out of its hole, at scale 1, or there would be nothing to hit.
  ASSERT_EQ(p.h.object(mouse).transform().localScale().x, 1.0f);
  // Carried onto the mouse and away again before letting go.
  p.h.press(p.pixelOf("Canvas/Items/Hammer"));
  p.h.move(p.pixelOf(mouse));
  p.h.step(2);
  // Taken after the frames spent over the mouse, so the hit is at most a few frames older. The
  // checks at 4.9 s and 5.1 s leave room for that.
  double hitAt = p.h.world().time().time;
  p.h.move({1700, 300});
  p.h.release();
  auto& controller = p.h.component<HammerMouseController>(mouse);
  EXPECT_TRUE(controller.hammerHit);
  EXPECT_TRUE(p.active(mouse + "/Stars"));
  EXPECT_EQ(controller.myImage->sprite.name, "out_mouse_hit");
  EXPECT_EQ(p.progress("rats"), 25.0f);

  // Its own cycle would have hidden it after 3 or 4 seconds.
  p.h.advance(float(hitAt + 4.9 - p.h.world().time().time));
  EXPECT_EQ(p.h.object(mouse).transform().localScale().x, 1.0f);
  EXPECT_TRUE(p.active(mouse + "/Stars"));
  p.h.advance(0.2f);
  // Hiding is a scale of 0. The picture and the flag are put back as well, ready for the next time
  // the mouse comes up.
  EXPECT_EQ(p.h.object(mouse).transform().localScale().x, 0.0f);
  EXPECT_FALSE(p.active(mouse + "/Stars"));
  EXPECT_FALSE(controller.hammerHit);
  EXPECT_EQ(controller.myImage->sprite.name, "out_mouse");
}

TEST(SnowManPlace, FiguresStartAndStopWithWhatGoesAlongWithThem) {
  Place p("6.SnowManScene");
  auto& scene = p.h.component<SnowmanScene>("SnowManScene");
  EXPECT_TRUE(scene.rotateBall) << "the snowball rolls from the start";
  auto& fairy = p.h.component<engine::Image>("Canvas/Field/Fairy");
  p.h.tapObject("Canvas/Field/Skier");
  // The fairy fades in along with the skier's ride and is fully visible within about five seconds.
  p.h.advance(5.1f);
  EXPECT_NEAR(fairy.color.a, 1, 1e-4);
  p.h.tapObject("Canvas/Field/Skier");
  EXPECT_FALSE(p.h.component<engine::Animation>("Canvas/Field/Skier").isPlaying());
  // Half of the ten seconds of fading leaves half the opacity. The tolerance of 0.02 allows for
  // 0.2 s, or twelve frames.
  p.h.advance(5);
  EXPECT_NEAR(fairy.color.a, 0.5, 0.02) << "fading out over 10 s";

  auto& roller = p.h.component<MoveLeftRight>("Canvas/Field/Roller");
  p.h.tapObject("Canvas/Field/Roller");
  EXPECT_TRUE(roller.enabled());
  EXPECT_TRUE(scene.rotateBall);
  p.h.tapObject("Canvas/Field/Roller");
  // The same tap stops the roller and its snowball, though one is a component switched off and the
  // other a flag in the scene.
  EXPECT_FALSE(roller.enabled());
  EXPECT_FALSE(scene.rotateBall);
  float ball = p.h.object("Canvas/Field/Roller/SnowBall").transform().localRotation();
  p.h.step(10);
  EXPECT_EQ(p.h.object("Canvas/Field/Roller/SnowBall").transform().localRotation(), ball);
}

TEST(IceLandPlace, TheIceBreaksOnTheSecondBlowAndTheTurtleIsFreeTwoSecondsLater) {
  Place p("13.IceLand");
  const std::string block = "Canvas/Land/IceBlock";
  auto& crack = p.h.object(block + "/Crack").transform();
  // The growth is measured from the scale the crack starts with, so the test doesn't depend on
  // that value. Two blows together add 1.0 to width and height.
  engine::Vec3 before = crack.localScale();
  p.h.tapObject(block);
  p.h.advance(0.5f);
  p.h.tapObject(block);
  p.h.advance(0.3f);
  EXPECT_FLOAT_EQ(crack.localScale().x, before.x + 1.0f);
  EXPECT_FLOAT_EQ(crack.localScale().y, before.y + 1.0f);
  EXPECT_TRUE(p.h.component<engine::ParticleSystem>("Canvas/Land/IceBurst").isPlaying());
  // The block is still there 0.3 s after the second blow, while the pieces are already flying. It
  // goes only when the turtle is freed, which 2.3 s covers.
  EXPECT_TRUE(p.active(block));

  auto& turtle = p.h.component<engine::Image>("Canvas/Land/FrozenTurtle");
  EXPECT_FALSE(p.h.component<engine::Button>("Canvas/Land/FrozenTurtle").enabled());
  p.h.advance(2);
  EXPECT_FALSE(p.active(block));
  EXPECT_EQ(turtle.color.a, 1.0f);
  EXPECT_TRUE(p.h.component<engine::Button>("Canvas/Land/FrozenTurtle").enabled());
  EXPECT_EQ(p.progress("ice_break"), 50.0f);
}

TEST(IceLandPlace, TheHammerCarriedOntoTheIceIsABlow) {
  Place p("13.IceLand");
  // No tap is made here; bringing the hammer over the block is the whole blow. The wait that
  // follows lets the crack finish growing.
  p.carry("Canvas/Items/Hammer", "Canvas/Land/IceBlock");
  p.h.advance(0.3f);
  EXPECT_FLOAT_EQ(p.h.object("Canvas/Land/IceBlock/Crack").transform().localScale().x, 1.0f);
}

TEST(IceLandPlace, APenguinCountsFiftyForStartingAndFiftyForStopping) {
  Place p("13.IceLand");
  auto& penguin = p.h.component<engine::Animation>("Canvas/Land/Penguin1");
  p.h.tapObject("Canvas/Land/Penguin1");
  EXPECT_TRUE(penguin.isPlaying());
  p.h.tapObject("Canvas/Land/Penguin1");
  EXPECT_FALSE(penguin.isPlaying());
  EXPECT_EQ(p.progress("penguin"), 100.0f);
}

TEST(IceLandPlace, AGirlStoppedWhileBendingDownWalksOnWhenTappedAgain) {
  Place p("13.IceLand");
  auto& girl = p.h.object("Canvas/Land/Girl").transform();
  p.h.advance(6);  // walked to her right end and bending down for ice
  p.h.tapObject("Canvas/Land/Girl");
  // Leaves a second for the stop to take hold, then a second one is measured to show that she
  // really stands.
  p.h.advance(1);
  float stoppedAt = girl.localPosition().x;
  p.h.advance(1);
  EXPECT_EQ(girl.localPosition().x, stoppedAt);
  p.h.tapObject("Canvas/Land/Girl");
  // If the stop had lost her place in the walk, she would stay here for good, so any change of x
  // is enough.
  p.h.advance(1.5f);
  EXPECT_NE(girl.localPosition().x, stoppedAt);
}

TEST(SkatingPlace, TheSkateboardRidesForwardOnlyAtAPositiveScale) {
  struct Case {
    float scaleX;
    const char* clip;
  };
  // Zero is the edge case, and it belongs with the negative scales. Each case has its own place,
  // so the progress is always that of a single click.
  for (Case c : {Case{1, "SkateBoard1"}, Case{-1, "SkateBoardUp1"}, Case{0, "SkateBoardUp1"}}) {
    Place p("12.IceSkating");
    auto& board = p.h.object("Canvas/Rink/SkateBoard").transform();
    board.setLocalScale({c.scaleX, 1, 1});
    // Called directly instead of tapped, so the board with zero width needs no area to hit.
    p.h.component<IceSkatingScene>("IceSkatingScene").skateboardClicked();
    EXPECT_EQ(p.h.component<engine::Animation>("Canvas/Rink/SkateBoard").currentClip(), c.clip) << c.scaleX;
    EXPECT_EQ(p.progress("skateboard"), 50.0f);
  }
}

TEST(SkatingPlace, OnTheIceTheFamilyGlidesTurningRoundAtTheEndsUntilCarriedOff) {
  for (const char* who : {"Girl", "Dad"}) {
    SCOPED_TRACE(who);
    Place p("12.IceSkating");
    const std::string character = std::string("Canvas/Panel/Content/") + who;
    auto& ice = p.h.component<SkatingIce>("Canvas/Areas/Ice");
    engine::Vec2 centre = p.pixelOf("Canvas/Areas/Ice");
    p.h.press(p.pixelOf(character));
    p.h.move({centre.x, centre.y - 60});
    p.h.step(3);
    p.h.release();
    p.h.advance(1);
    // Letting go outside the panel moves the character under Items, so it is looked up there from
    // now on.
    engine::GameObject& skater = p.h.object(std::string("Canvas/Items/") + who);
    ASSERT_TRUE(ice.skating(skater));
    float start = skater.transform().position().x;
    p.h.advance(0.5f);
    EXPECT_GT(std::abs(skater.transform().position().x - start), 0.3f) << "it glides";
    float leftmost = skater.transform().position().x, rightmost = leftmost;
    bool turned = false;
    // Later scales are multiplied by this one. The product turns negative once the sign has
    // flipped, whichever way the skater faced at first.
    float facing = skater.transform().localScale().x;
    // Twenty seconds of frames, enough to reach an end of the ice and come back.
    for (int frame = 0; frame < 60 * 20; ++frame) {
      p.h.step();
      float x = skater.transform().position().x;
      leftmost = std::min(leftmost, x);
      rightmost = std::max(rightmost, x);
      if (skater.transform().localScale().x * facing < 0) turned = true;
    }
    EXPECT_TRUE(turned) << "it turns round at an end of the ice";
    EXPECT_TRUE(ice.skating(skater)) << "and keeps gliding, back and forth on the ice";
    auto& area = p.h.component<engine::BoxCollider2D>("Canvas/Areas/Ice");
    auto corners = area.worldCorners();
    // Takes the lowest and highest x of all four corners, so their order doesn't matter. With a
    // braced list std::minmax returns values, not references, so both bounds stay good after the
    // line.
    auto [lo, hi] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    EXPECT_GE(leftmost, lo);
    EXPECT_LE(rightmost, hi);

    // The position is read at the moment of pressing because the skater is still moving.
    p.h.press(p.h.screenOfWorld({skater.transform().position().x, skater.transform().position().y}));
    p.h.step();
    EXPECT_FALSE(ice.skating(skater)) << "carried off, it stops";
    // Gliding may tilt the figure, so being picked up must set it upright again.
    EXPECT_EQ(skater.transform().localRotation(), 0);
    p.h.move({200, 700});
    p.h.step(3);
    p.h.release();
    p.h.advance(1);
    EXPECT_FALSE(ice.skating(skater)) << "let go in the snow, it stands";
  }
}

TEST(SkatingPlace, QuickOffAndOnOfTheFireLeavesOneFlicker) {
  Place p("12.IceSkating");
  auto& scene = p.h.component<IceSkatingScene>("IceSkatingScene");
  // Six taps within twelve frames, an even number, so the fire ends up burning again. All of them
  // come faster than one pass of the flicker, so a routine told to stop may still be waiting when
  // the next one starts.
  for (int i = 0; i < 6; ++i) {
    p.h.tapObject("Canvas/Rink/Campfire/FireButton");
    p.h.step(2);
  }
  EXPECT_FALSE(scene.stopFire);
  // Gives any leftover routine time to wake and end before they are counted.
  p.h.advance(2);
  EXPECT_EQ(scene.runningRoutines(), 1u);
  // One pass shows each of the 4 frames for 0.1 s and the last for 0.2 s: 8 changes a second.
  auto& fire = p.h.component<engine::Image>("Canvas/Rink/Campfire/Fire");
  int changes = 0;
  std::string last = fire.sprite.name;
  for (int frame = 0; frame < 60; ++frame) {
    p.h.step();
    // The comparison counts as 0 or 1, so this adds one for each frame whose picture differs from
    // the one before. A second flicker running alongside would push the count up.
    changes += fire.sprite.name != last;
    last = fire.sprite.name;
  }
  EXPECT_LE(changes, 8);

  p.h.tapObject("Canvas/Rink/Campfire/FireButton");
  EXPECT_FALSE(fire.shown);
  EXPECT_TRUE(p.active("Canvas/Rink/Campfire/Smoke"));
  // Smoke hangs over the dead fire for about two seconds and then goes by itself.
  p.h.advance(2.1f);
  EXPECT_FALSE(p.active("Canvas/Rink/Campfire/Smoke"));
}

TEST(SkatingPlace, TheLiftRunsAndTurnsItsWheelsOnlyWhileSwitchedOn) {
  Place p("12.IceSkating");
  auto& wheel = p.h.object("Canvas/Rink/Lift/WheelLeft").transform();
  // Tapping SwitchOff sets the lift going and tapping SwitchOn stops it.
  p.h.tapObject("Canvas/Rink/Lift/SwitchOff");
  EXPECT_TRUE(p.h.component<engine::Animation>("Canvas/Rink/Lift/Cabins").isPlaying());
  p.h.step(10);
  // One degree a frame backwards makes -10 after ten frames. The tolerance allows for one frame
  // more or less, depending on whether the wheel already turned in the frame of the tap.
  EXPECT_NEAR(wheel.localRotation(), -10, 1.01);
  p.h.tapObject("Canvas/Rink/Lift/SwitchOn");
  // Read right after the switch, so even one more frame of turning would show.
  float at = wheel.localRotation();
  p.h.step(10);
  EXPECT_EQ(wheel.localRotation(), at);
  EXPECT_FALSE(p.h.component<engine::Animation>("Canvas/Rink/Lift/Cabins").isPlaying());
}
