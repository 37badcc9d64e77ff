/*
 * Plays the kitchen by tapping, pressing and carrying, and in places by calling the Kitchen
 * component directly for cases that no tap can reach. After each action the harness moves time on
 * and the tests read back pictures, sounds, bodies and running routines. Much of the room changes
 * in steps over time, so checks are placed between two steps, where a frame more or less does not
 * matter. Things that change parent when carried are looked up by name or held by reference.
 */
#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "rewards/AchievementUpdater.h"
#include "rewards/GameData.h"
#include "scenes/kitchen/Kitchen.h"
#include "scenes/kitchen/TissueController.h"
#include "scenes/kitchen/WallClock.h"
#include "tests/scenes/town/SceneFixture.h"

namespace {

class KitchenScene : public SceneFixture {
 protected:
  KitchenScene() : SceneFixture("7.Kitchen") {}
  Kitchen& kitchen() { return h.component<Kitchen>("Kitchen"); }
  // Paths given here and to button() start below Canvas/Room, while image() and active() take the
  // whole path.
  void tap(const std::string& path) { h.tapObject("Canvas/Room/" + path); }
  engine::Button& button(const std::string& path) { return h.component<engine::Button>("Canvas/Room/" + path); }
};

}  // namespace

TEST_F(KitchenScene, TheBoardCutsASecondSliceOnlyAfterTheFirstIsCarriedOff) {
  engine::Transform& spot = h.object("Canvas/Room/Bread/Spot").transform();
  tap("Bread/Loaf");
  ASSERT_EQ(spot.childCount(), 1u);
  EXPECT_EQ(plays("tissue_out"), 1);

  tap("Bread/Loaf");
  // The slice still lies on the spot, so the tap must neither cut nor sound.
  EXPECT_EQ(spot.childCount(), 1u);
  EXPECT_EQ(plays("tissue_out"), 1);
  // Looks through the whole world, because a slice made but placed elsewhere would not show in the
  // spot's child count.
  const auto& all = h.world().objects();
  EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const auto* o) { return o->name == "BreadSlice"; }), 1)
      << "no second slice anywhere";

  // Carrying the slice off gives it another parent. That empties the spot, which is what allows
  // the next cut.
  carry("Canvas/Room/Bread/Spot/BreadSlice", {960, 800});
  EXPECT_EQ(spot.childCount(), 0u);
  tap("Bread/Loaf");
  EXPECT_EQ(spot.childCount(), 1u);
  EXPECT_EQ(plays("tissue_out"), 2);
}

TEST_F(KitchenScene, DoorsCarpetsAndPotsWithAnotherNumberOnlySound) {
  const std::string carpet = image("Canvas/Room/Carpet").sprite.name;
  const std::string flower = image("Canvas/Room/Flower").sprite.name;
  // None of these numbers belongs to a door, carpet or pot. Each call still makes its sound, one
  // door and two clicks, but must leave every picture as it was and raise no error.
  kitchen().doorClicked(3);
  kitchen().carpetClicked(0);
  kitchen().plantClicked(7);
  EXPECT_EQ(plays("door"), 1);
  EXPECT_EQ(plays("click_"), 2);
  EXPECT_TRUE(active("Canvas/Room/CupboardL/Closed"));
  EXPECT_FALSE(active("Canvas/Room/CupboardL/Open"));
  EXPECT_TRUE(active("Canvas/Room/CupboardR/Closed"));
  EXPECT_EQ(image("Canvas/Room/Carpet").sprite.name, carpet);
  EXPECT_EQ(image("Canvas/Room/Flower").sprite.name, flower);
  EXPECT_TRUE(h.errors().empty());
}

TEST_F(KitchenScene, CupboardDoorsOpenAndShutOneAtATime) {
  // The closed and the open door are separate objects that take turns being active, so each tap
  // has to go to the one now showing.
  tap("CupboardL/Closed");
  EXPECT_TRUE(active("Canvas/Room/CupboardL/Open"));
  EXPECT_FALSE(active("Canvas/Room/CupboardL/Closed"));
  EXPECT_TRUE(active("Canvas/Room/CupboardR/Closed"));
  tap("CupboardL/Open");
  EXPECT_TRUE(active("Canvas/Room/CupboardL/Closed"));
  EXPECT_EQ(plays("door"), 2);
}

TEST_F(KitchenScene, TheTwoCarpetsAndPotsCycleThroughTheSameDesignsIndependently) {
  const auto& designs = kitchen().carpets;
  tap("Carpet");
  tap("Carpet");
  tap("Carpet2");
  // The first tap shows design 0, so two taps lead to design 1. The second carpet has had one tap
  // and keeps its own count.
  EXPECT_EQ(image("Canvas/Room/Carpet").sprite, designs[1]);
  EXPECT_EQ(image("Canvas/Room/Carpet2").sprite, designs[0]);
  // Two taps are already made, and this adds one fewer than there are designs, one more than a
  // full round in all. With four designs the taps show 0, 1, 2, 3 and 0 again.
  for (size_t i = 2; i <= designs.size(); ++i) tap("Carpet");
  EXPECT_EQ(image("Canvas/Room/Carpet").sprite, designs[0]) << "back to the first after the last";

  tap("Flower2");
  EXPECT_EQ(image("Canvas/Room/Flower2").sprite, kitchen().plants[0]);
  EXPECT_EQ(image("Canvas/Room/Flower").sprite.name, "kit_pot_tulip");
}

TEST_F(KitchenScene, TheShutFridgeFreezesItsContentsAndOpeningDoesNotMakeThemFall) {
  const std::string milk = "Milk";  // by name: a shelf takes it in when it lands
  // Something carried out and put back in first, so that it falls while the door shuts.
  auto& body = h.component<engine::Rigidbody2D>(milk);
  body.setGravityScale(1);
  // Tapping the open door shuts the fridge.
  tap("Fridge/DoorOpen");
  ASSERT_TRUE(active("Canvas/Room/Fridge/DoorClose"));
  EXPECT_FALSE(h.component<engine::BoxCollider2D>(milk).enabled());
  EXPECT_EQ(body.gravityScale(), 0);
  // Gravity alone is not enough: a body that kept its speed would go on drifting behind the door.
  EXPECT_EQ(body.velocity().y, 0);
  engine::Vec3 at = h.object(milk).transform().position();

  // With its area off the milk cannot be hit by a press, so nothing may end up in the hand.
  h.press(pixelOf(milk));
  h.step(3);
  EXPECT_EQ(carried(), nullptr) << "nothing can be taken through the shut door";
  h.move({960, 700});  // let go away from the door, so that this is no tap on it
  h.release();

  tap("Fridge/DoorClose");
  EXPECT_TRUE(h.component<engine::BoxCollider2D>(milk).enabled());
  h.advance(1);
  // Opening gives the area back but not the gravity, so the milk is still where it was frozen.
  EXPECT_NEAR(h.object(milk).transform().position().y, at.y, 1e-4);
  h.press(pixelOf(milk));
  h.step(2);
  EXPECT_EQ(carried(), &h.object(milk));
  h.release();
}

TEST_F(KitchenScene, TheCarDrivesForFiveSecondsAndItsButtonIsOffMeanwhile) {
  tap("CarPlace/Car");
  ASSERT_TRUE(kitchen().carMoveTyre);
  EXPECT_FALSE(button("CarPlace/Car").interactable);
  float tyre = h.object("Canvas/Room/CarPlace/Car/Tyre1").transform().localRotation();
  h.step(10);
  // Ten frames at 5 degrees each turn the tyre back by 50.
  EXPECT_NEAR(h.object("Canvas/Room/CarPlace/Car/Tyre1").transform().localRotation(), tyre - 50, 1e-3);
  // The button is off, so this tap must not cut the drive short.
  tap("CarPlace/Car");
  h.advance(4.5f);
  EXPECT_TRUE(kitchen().carMoveTyre);
  h.advance(0.6f);
  EXPECT_FALSE(kitchen().carMoveTyre);
  EXPECT_TRUE(button("CarPlace/Car").interactable);
  EXPECT_FALSE(h.component<engine::Animation>("Canvas/Room/CarPlace/Car").isPlaying());
}

TEST_F(KitchenScene, TheHorseNeighsOnlyWhenItStartsRocking) {
  tap("HorsePlace/Horse");
  EXPECT_TRUE(h.component<engine::Animation>("Canvas/Room/HorsePlace/Horse").isPlaying());
  EXPECT_EQ(plays("horse"), 1);
  // The second tap stops the horse and makes a click in place of the neigh.
  tap("HorsePlace/Horse");
  EXPECT_FALSE(h.component<engine::Animation>("Canvas/Room/HorsePlace/Horse").isPlaying());
  EXPECT_EQ(plays("horse"), 1);
  EXPECT_EQ(plays("click_"), 1);
}

TEST_F(KitchenScene, TheSinkFillsInTenStepsAndDrainsInEleven) {
  const engine::Image& water = image("Canvas/Room/Sink/Water");
  tap("Sink/On");
  EXPECT_TRUE(image("Canvas/Room/Sink/Stream").shown);
  EXPECT_TRUE(h.component<engine::AudioSource>("Canvas/Room/Sink/Stream").isPlaying());
  // Steps of 0.1 come every 0.1 s: nine are done here, and the tenth fills the sink by 1.05 s.
  h.advance(0.95f);
  EXPECT_LT(water.color.a, 1);
  h.advance(0.1f);
  EXPECT_GE(water.color.a, 1);
  EXPECT_FLOAT_EQ(image("Canvas/Room/Sink/Bubbles").color.a, water.color.a);
  // The filling routine must have ended, or it would work against the draining that follows.
  EXPECT_EQ(kitchen().runningRoutines(), 0u);

  tap("Sink/Off");
  EXPECT_FALSE(image("Canvas/Room/Sink/Stream").shown);
  EXPECT_FALSE(h.component<engine::AudioSource>("Canvas/Room/Sink/Stream").isPlaying());
  // Ten steps of 0.1 leave a rounding remainder just above 0. The sink still counts as not empty,
  // so an eleventh step runs and ends near -0.1.
  h.advance(1.05f);
  EXPECT_GT(water.color.a, 0);
  h.advance(0.1f);
  EXPECT_LT(water.color.a, 0) << "the eleventh step leaves a slightly negative opacity";
  EXPECT_GT(water.color.a, -0.11f);
}

TEST_F(KitchenScene, TheSinkReadsTheOpacityTheWaterReallyHas) {
  image("Canvas/Room/Sink/Water").color.a = 1;  // full in the scene, though the level says 0
  kitchen().sinkController(1);
  h.advance(0.5f);
  // The water already looks full, so filling stops before it raises the level.
  EXPECT_EQ(kitchen().waterLayerColor, 0);
  kitchen().sinkController(2);
  // Draining starts because the water's own opacity is above 0, but it subtracts from the level: 0
  // less 0.1 is written to the water as -0.1, and one step is enough to end it.
  h.advance(0.15f);
  EXPECT_FLOAT_EQ(image("Canvas/Room/Sink/Water").color.a, -0.1f);
}

TEST_F(KitchenScene, TheMilkMachineFillsTheCupAndIsOffWhilePouring) {
  tap("MilkMachine");
  EXPECT_TRUE(image("Canvas/Room/MilkMachine/Falling").shown);
  EXPECT_TRUE(image("Canvas/Room/MilkSplash").shown);
  EXPECT_FALSE(button("MilkMachine").interactable);
  // The cup changes at the tap and not when the pouring ends.
  EXPECT_EQ(image("Canvas/Room/MilkCup").sprite.name, "kit_cup_full");
  EXPECT_EQ(plays("coffee_pour"), 1);
  h.advance(2.6f);
  EXPECT_FALSE(image("Canvas/Room/MilkMachine/Falling").shown);
  EXPECT_FALSE(image("Canvas/Room/MilkSplash").shown);
  EXPECT_TRUE(button("MilkMachine").interactable);
  EXPECT_EQ(image("Canvas/Room/MilkCup").sprite.name, "kit_cup_full");
}

TEST_F(KitchenScene, TheSixthTapOnTheTissueBoxIsSilent) {
  for (int i = 0; i < 6; ++i) {
    tap("TissueBox");
    h.step(3);
  }
  // The box gives five tissues. The sixth tap leaves the count, the tissues and the sound as they
  // are.
  EXPECT_EQ(h.component<TissueController>("Canvas/Room/TissueBox").count, 5);
  // A tap on the box may also pick up a tissue lying in front of it: count them all.
  const auto& all = h.world().objects();
  EXPECT_EQ(std::count_if(all.begin(), all.end(), [](auto* o) { return o->name == "Tissue"; }), 5);
  EXPECT_EQ(plays("tissue_out"), 5);
}

TEST_F(KitchenScene, EveryTapOnTheClockAddsFiftyAndToggles) {
  // The scene is loaded without a store or an updater here, and the clock's progress needs both.
  h.addObjects(
      R"({"objects": [{"name": "Store", "Mubo_GameData": {}}, {"name": "Updater", "AchievementUpdater": {}}]})");
  h.step();
  auto& clock = h.component<WallClock>("Canvas/Room/Clock");
  tap("Clock");
  EXPECT_TRUE(clock.isStart);
  EXPECT_TRUE(h.component<engine::AudioSource>("Canvas/Room/Clock").isPlaying());
  EXPECT_TRUE(h.component<engine::Animation>("Canvas/Room/Clock/Bell").isPlaying());
  float minute = h.object("Canvas/Room/Clock/Minute").transform().localRotation();
  float hour = h.object("Canvas/Room/Clock/HourHand").transform().localRotation();
  // In four frames the minute hand turns 4 x 5 = 20 degrees and the hour hand 4 x 2 = 8.
  h.step(4);
  EXPECT_NEAR(h.object("Canvas/Room/Clock/Minute").transform().localRotation(), minute - 20, 1e-3);
  EXPECT_NEAR(h.object("Canvas/Room/Clock/HourHand").transform().localRotation(), hour - 8, 1e-3);

  tap("Clock");
  EXPECT_FALSE(clock.isStart);
  EXPECT_FALSE(h.component<engine::AudioSource>("Canvas/Room/Clock").isPlaying());
  EXPECT_FALSE(h.component<engine::Animation>("Canvas/Room/Clock/Bell").isPlaying());
  // Switching off earns as much as switching on: two taps of fifty.
  EXPECT_FLOAT_EQ(GameData::current()->getAchievementProgressData("clock"), 100);
}

TEST_F(KitchenScene, WhatTheFingerHoldsIsNotFrozenWithTheFridge) {
  // Taken from a shelf by a press whose release shuts the door: still in the hand, it keeps
  // its area and lands instead of falling through the floor.
  h.press(pixelOf("Cheese"));
  h.step(2);
  ASSERT_EQ(carried(), &h.object("Cheese"));
  // Makes the cheese part of the fridge's contents while the finger still holds it; the last
  // argument keeps it where it is in the world.
  h.object("Cheese").transform().setParent(&h.object("Canvas/Room/Fridge/Contents/ShelfTop").transform(), true);
  kitchen().fridgeDoorClicked();
  h.release();
  EXPECT_TRUE(h.component<engine::BoxCollider2D>("Cheese").enabled());
  // The carrot shows that the contents really were frozen, so the cheese was spared only for being
  // held.
  EXPECT_FALSE(h.component<engine::BoxCollider2D>("Carrot").enabled());
  h.advance(2);
  // The bound is about -4.47. Falling freely for 2 s would take the cheese far below it.
  EXPECT_GT(h.object("Cheese").transform().position().y, -375 / 108.f - 1);
}

TEST_F(KitchenScene, TheBroomGoesBackToItsPlaceHoweverItWasLetGo) {
  engine::Vec3 home = h.object("Broom").transform().localPosition();
  carry("Broom", {700, 950});
  EXPECT_NEAR(h.object("Broom").transform().localPosition().x, home.x, 1);
  EXPECT_NEAR(h.object("Broom").transform().localPosition().y, home.y, 1);
  // Without gravity the broom stays at its place instead of sinking to the floor.
  EXPECT_EQ(h.component<engine::Rigidbody2D>("Broom").gravityScale(), 0);

  // A drag that begins on the empty wall and sweeps over the broom takes it along.
  h.press({1500, 560});
  h.move(pixelOf("Broom"));
  h.move(pixelOf("Broom"));
  ASSERT_EQ(carried(), &h.object("Broom"));
  h.move({300, 900});
  h.release();
  h.advance(1);
  EXPECT_NEAR(h.object("Broom").transform().localPosition().x, home.x, 1);
  EXPECT_NEAR(h.object("Broom").transform().localPosition().y, home.y, 1);
}

TEST_F(KitchenScene, AQuickSwipeAcrossTheMudBetweenTwoFramesSweepsItOnce) {
  auto& mud = h.component<engine::Image>("Canvas/Room/Mud");
  // The broom's foot just above the floor, on either side of the mud and clear of it.
  const engine::Vec2 left{960 + 50, 540 + 260}, right{960 + 550, 540 + 260};
  h.press(pixelOf("Broom"));
  h.move({left.x, 600});  // over the counter first, well above the mud
  h.move(left);
  // Three steps give physics the chance to report a contact, so full opacity afterwards shows that
  // the broom is clear of the mud.
  h.step(3);
  ASSERT_FLOAT_EQ(mud.color.a, 1) << "not yet touched";
  h.move(right);  // one frame: the broom is past the mud before any physics step sees it there
  h.step(3);
  // One crossing costs one sweep, 1 to 0.9. Counting the entry twice would give 0.8 already here.
  EXPECT_NEAR(mud.color.a, 0.9f, 1e-4) << "swept once on the way";
  // The broom has left the mud on the far side, so coming back is a new entry and takes off
  // another 0.1.
  h.move(left);
  h.step(3);
  EXPECT_NEAR(mud.color.a, 0.8f, 1e-4) << "and once on the way back";
  h.release();
}
