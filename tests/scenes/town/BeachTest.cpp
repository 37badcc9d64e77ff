/*
 * Exercises the props of the beach scene one at a time: bucket, submarine, showers, worms, octopus
 * and a character dragged between places. Some tests tap objects through the harness, others call
 * the BeachScene handlers directly with an index, and both then step simulated time and read the
 * components that changed. Many of the effects are timed routines or clips, so the tests mostly
 * care about what a second tap does while the first is still at work. The fixture loads the scene
 * anew for each test, so no state passes from one to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "characters/WendlowCharacters.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"
#include "scenes/beach/BeachScene.h"
#include "tests/scenes/town/SceneTestSupport.h"

using engine::testing::Harness;

namespace {

class Beach : public ::testing::Test {
 protected:
  void SetUp() override { h.loadScene("10.Beach"); }

  BeachScene& beach() { return h.component<BeachScene>("BeachScene"); }
  void tap(const std::string& path) { h.tapObject("Canvas/Room/" + path); }
  // Worms duck and rise by their y scale alone, 0 being down and 1 fully up. An index out of range
  // throws from at().
  float wormHeight(int i) { return beach().warms.at(i)->transform().localScale().y; }
  bool showerSounds() { return h.component<engine::AudioSource>("Canvas/Room/ShowerSound").isPlaying(); }
  bool spraying(int i) { return beach().shower.at(i)->isPlaying(); }

  Harness h;
};

}  // namespace

TEST_F(Beach, TheSandBucketGoesOneTwoOneFromTheFirstTap) {
  auto& bucket = h.component<engine::Animator>("Canvas/Room/CastleBucket");
  // The first tap goes to state 1 and later taps alternate, so state 1 belongs to "Lift" and 2 to
  // "Down". Four taps show that the pair repeats.
  const int states[] = {1, 2, 1, 2};
  const char* shown[] = {"Lift", "Down", "Lift", "Down"};
  for (int i = 0; i < 4; ++i) {
    tap("CastleBucket/Bucket");
    EXPECT_EQ(beach().count, states[i]);
    EXPECT_EQ(bucket.getInteger("State"), states[i]);
    h.advance(0.6f);  // the bucket has settled where the finger finds it
    EXPECT_EQ(bucket.currentState(), shown[i]);
  }
}

TEST_F(Beach, TheSubmarineIgnoresTapsWhileItsDoorMoves) {
  auto& door = h.component<engine::Animation>("Canvas/Room/Sea/Submarine/Door");
  tap("Sea/Submarine");
  ASSERT_TRUE(door.isPlaying());
  h.advance(1.0f);
  // A restart would put the door back at the start of its clip, so an unchanged scale right after
  // the second tap shows that the tap was ignored. The clip ends somewhere between 1.0 s and 2.1 s
  // after the first tap, when taps work again.
  float halfway = door.transform().localScale().x;
  tap("Sea/Submarine");
  EXPECT_FLOAT_EQ(door.transform().localScale().x, halfway) << "a tap while it moves restarted the door";
  h.advance(1.1f);
  EXPECT_FALSE(door.isPlaying());
  tap("Sea/Submarine");
  EXPECT_TRUE(door.isPlaying());
}

TEST_F(Beach, TheShowersShareOneSoundThatStopsWithTheLastOne) {
  beach().showerBtnClicked(0);
  beach().showerBtnClicked(1);
  EXPECT_TRUE(spraying(0) && spraying(1));
  EXPECT_TRUE(showerSounds());

  beach().showerBtnClicked(0);
  EXPECT_FALSE(spraying(0));
  EXPECT_TRUE(showerSounds()) << "the other shower still runs";
  // 1.1 s is long enough for the periodic 1 s check to run once, so it is tested both with a
  // shower still on and, further down, with both off.
  h.advance(1.1f);
  EXPECT_TRUE(showerSounds()) << "the 1 s check keeps it while a shower runs";

  beach().showerBtnClicked(1);
  EXPECT_FALSE(showerSounds()) << "the last shower off stops the sound at once";
  EXPECT_FALSE(spraying(0) || spraying(1));
  h.advance(1.1f);
  EXPECT_FALSE(showerSounds()) << "and the 1 s check keeps it off";
  EXPECT_FALSE(spraying(0) || spraying(1));
}

TEST_F(Beach, AShowerTurnedOnAndOffAloneStopsTheSoundAtOnce) {
  tap("Shower1/Head");
  EXPECT_TRUE(showerSounds());
  tap("Shower1/Head");
  EXPECT_FALSE(showerSounds());
  EXPECT_FALSE(spraying(0));
}

TEST_F(Beach, AWormTappedTwiceTwoSecondsApartComesBackFiveSecondsAfterTheFirstTap) {
  beach().warmClicked(0);
  EXPECT_EQ(wormHeight(0), 0);
  h.advance(2);
  beach().warmClicked(0);
  // This is 4.9 s after the first tap. A second tap that restarted the wait would keep the worm
  // down until 7 s, but at 6.1 s it is already up. The second tap's own wait ends at 7 s, so by
  // 9.1 s its routine has found nothing to raise and has ended.
  h.advance(2.9f);
  EXPECT_EQ(wormHeight(0), 0) << "still down just before 5 s";
  h.advance(1.2f);
  EXPECT_FLOAT_EQ(wormHeight(0), 1) << "up in ten steps of 0.1 within about 1 s";
  h.advance(3);
  EXPECT_FLOAT_EQ(wormHeight(0), 1) << "the second tap's grow finds it up and ends";
  EXPECT_EQ(beach().runningRoutines(), 0u);
}

TEST_F(Beach, AWormTappedWhileGrowingVanishesAndTheRunningGrowRaisesItAgain) {
  beach().warmClicked(1);
  // 5 s down and then about 0.45 s of growing in steps of 0.1 leaves the worm roughly half up. The
  // asserts below make sure that the second tap really lands in mid growth.
  h.advance(5.45f);
  float growing = wormHeight(1);
  ASSERT_GT(growing, 0.2f);
  ASSERT_LT(growing, 0.8f);
  beach().warmClicked(1);
  EXPECT_EQ(wormHeight(1), 0);
  // The second tap's own wait lasts 5 s, so a worm that rises within 0.15 s can only be raised by
  // the first tap's routine.
  h.advance(0.15f);
  EXPECT_GT(wormHeight(1), 0) << "the grow already running raises it from zero";
  h.advance(1.2f);
  EXPECT_FLOAT_EQ(wormHeight(1), 1);
  EXPECT_FLOAT_EQ(h.object("Canvas/Room/Worms/Worm2").transform().localScale().x, 1) << "its width is kept";
}

TEST_F(Beach, TheOctopusComesOutGoesBackAndRests) {
  auto& octopus = h.component<engine::Animation>("Canvas/Room/Sea/Octopus");
  struct Moment {
    float at;  // seconds after the tap
    const char* clip;
  };
  // The times lie 0.1 s to either side of the changes: out until 8 s, going back until 9.5 s, then
  // at rest.
  const Moment moments[] = {{0.1f, "Ocotupus_Beach"},
                            {7.9f, "Ocotupus_Beach"},
                            {8.1f, "Ocotupus_back_Beach"},
                            {9.4f, "Ocotupus_back_Beach"},
                            {9.6f, "Ocotupus_idel_Beach"}};
  double tapped = h.world().time().time;
  tap("Sea/Octopus");
  EXPECT_EQ(octopus.currentClip(), std::string(moments[0].clip)) << "the tap starts the octopus at once";
  for (const Moment& m : moments) {
    // The step is worked out from the clock instead of from the previous moment, so the rounding
    // of advances to whole frames does not add up. From 7.9 s to 8.1 s it is about 0.2 s.
    h.advance(float(tapped + m.at - h.world().time().time));
    EXPECT_EQ(octopus.currentClip(), m.clip) << m.at << " s after the tap";
  }
}

TEST_F(Beach, TheSubmarineFanShowsFlippedOneFrameInTen) {
  engine::Transform& fan = beach().submarineFan->transform();
  int flipped = 0;
  for (int frame = 0; frame < 100; ++frame) {
    h.step();
    // The comparison adds 1 for a frame with a negative y scale and 0 otherwise.
    flipped += fan.localScale().y < 0;
  }
  EXPECT_EQ(flipped, 10);
  // A counter that went up by one each frame without starting over would have reached 100 by now.
  EXPECT_LT(beach().fanState, 100);
}

TEST_F(Beach, AShoweringCharacterShovedOntoTheCamelSitsOnTheCamel) {
  scenetest::carry(h, "Mom", scenetest::pixelOf(h, "Canvas/Areas/ShowerCollider"));
  h.step(5);
  ASSERT_EQ(h.object("Mom").transform().parent()->gameObject().name, "ShowerPos");
  h.component<engine::Rigidbody2D>("Mom").setVelocity({-3, 0});  // another character bumped her
  auto& mom = h.component<WendlowCharacters>("Mom");
  // At most 120 frames, and the loop stops on the frame she sits down, so a character who misses
  // the camel fails the assert instead of hanging the test.
  for (int i = 0; i < 120 && !mom.isSitting; ++i) h.step();
  ASSERT_TRUE(mom.isSitting);
  engine::Vec3 camel = h.object("Canvas/Areas/CamelCollider").transform().position();
  engine::Vec3 at = h.object("Mom").transform().position();
  EXPECT_NEAR(at.x, camel.x, 0.01f);
  // 108 pixels make one world unit, so 50 pixels are about 0.46 units above the centre of the
  // collider's object.
  EXPECT_NEAR(at.y, camel.y + 50 / 108.f, 0.01f) << "just above the camel's back, on the screen";
}
