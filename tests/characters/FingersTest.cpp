// Several fingers carry several things, each on its own; and a mouth reached by two taps.
#include <gtest/gtest.h>

#include <string>

#include "characters/DragController.h"
#include "characters/PlayerDressController.h"
#include "characters/TapToCarrySetting.h"
#include "characters/WendlowCharacters.h"
#include "characters/WendlowEating.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Camera.h"
#include "tests/characters/CharacterKindsFixture.h"

namespace kt = kindtest;
using engine::Vec2;

namespace {

constexpr int kSecondFinger = 1;  // pointer id; the primary's is 0

kt::Json standing(const std::string& name, const std::string& tag, Vec2 at) {
  return kt::freeCharacter("WendlowCharacter", "WendlowCharacters", name, at,
                           {{"tag", tag}, {"set", {{"FaceArea", {{"BoxCollider2D", {{"isTrigger", false}}}}}}}});
}

// Soap and Sponge share this template and sprite; only their names tell them apart in the tests.
kt::Json toy(const std::string& name, Vec2 at) {
  return kt::from("WashItem", name, at, {{"Image", {{"sprite", "wash_soap"}}}});
}

// Gives a at f = 0 and b at f = 1; values between lie on the straight line from one to the other.
Vec2 lerp(Vec2 a, Vec2 b, float f) { return a + (b - a) * f; }

// Turns the world x back into canvas units, so it can be compared with the numbers used to place
// things.
float xOf(kt::Room& room, const std::string& name) {
  return room.object(name).transform().position().x * engine::kUiUnitsPerWorldUnit;
}

}  // namespace

TEST(Fingers, TwoCharactersCarriedAtOnceSitOnTwoSeats) {
  kt::Room room({kt::area("Chair1", "Chair", {-500, -200}, {220, 120}),
                 kt::area("Chair2", "Chair", {500, -200}, {220, 120}), standing("Boy", "Boy", {-300, 150}),
                 standing("Girl", "Girl", {300, 150})});
  auto& h = room.h;
  h.press(kt::px(-300, 150));
  // Both fingers are down before either moves, so the two carries overlap from start to finish.
  h.touchDown(kSecondFinger, kt::px(300, 150));
  for (int i = 1; i <= 4; ++i) {
    // Each finger goes a quarter of the way per turn: the boy's passes (-350, 62.5) first and ends
    // on the chair at (-500, -200). Dividing by 4.f matters, since integer division would give 0
    // until the last turn.
    Vec2 boy = lerp({-300, 150}, {-500, -200}, i / 4.f), girl = lerp({300, 150}, {500, -200}, i / 4.f);
    h.move(kt::px(boy.x, boy.y));
    h.touchMove(kSecondFinger, kt::px(girl.x, girl.y));
  }
  ASSERT_TRUE(room.drag().carries(room.object("Boy")));
  ASSERT_TRUE(room.drag().carries(room.object("Girl")));
  // A character need not be exactly under its finger, so 30 units are allowed; the two are 1000
  // units apart and cannot be confused.
  EXPECT_NEAR(xOf(room, "Boy"), -500, 30) << "each follows its own finger";
  EXPECT_NEAR(xOf(room, "Girl"), 500, 30);
  h.step(2);
  h.release();
  h.touchUp(kSecondFinger);
  h.step(5);
  for (const char* name : {"Boy", "Girl"}) {
    EXPECT_TRUE(room.component<WendlowCharacters>(name).isSitting) << name;
    EXPECT_FALSE(room.drag().carries(room.object(name))) << name;
  }
  // Sitting makes the chair the parent, which shows that each character took the seat under its
  // own finger and not merely any seat.
  EXPECT_EQ(room.object("Boy").transform().parent(), &room.object("Chair1").transform());
  EXPECT_EQ(room.object("Girl").transform().parent(), &room.object("Chair2").transform());
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST(Fingers, OneFingerLetsGoWhileTheOtherCarriesOnAndTheFirstOnAThingKeepsIt) {
  kt::Room room({toy("Soap", {-400, 100}), toy("Sponge", {400, 100})});
  auto& h = room.h;
  h.press(kt::px(-400, 100));
  h.touchDown(kSecondFinger, kt::px(400, 100));
  h.move(kt::px(-300, 200));
  h.touchMove(kSecondFinger, kt::px(300, 200));
  // draggedObject() is compared with what the first finger holds, while carries() also answers for
  // the second finger's thing.
  ASSERT_EQ(room.drag().draggedObject(), &room.object("Soap"));
  ASSERT_TRUE(room.drag().carries(room.object("Sponge")));

  h.touchUp(kSecondFinger);
  EXPECT_FALSE(room.drag().carries(room.object("Sponge")));
  // Once let go, the collider is no longer a trigger, so the sponge can collide with things again.
  EXPECT_FALSE(room.component<engine::BoxCollider2D>("Sponge").isTrigger()) << "dropped: solid, it falls";
  EXPECT_EQ(room.plays("drop"), 1);
  h.move(kt::px(-100, 200));
  EXPECT_EQ(room.drag().draggedObject(), &room.object("Soap")) << "the other finger carries on";
  EXPECT_NEAR(xOf(room, "Soap"), -100, 1);

  // A second finger on the soap finds it taken: it stays with the first.
  h.touchDown(kSecondFinger, kt::px(-100, 200));
  // The second finger moves 400 units to the right, yet the soap stays at -100 because the first
  // finger still owns it. Lifting the second finger must not end that carry either.
  h.touchMove(kSecondFinger, kt::px(300, 0));
  EXPECT_NEAR(xOf(room, "Soap"), -100, 1);
  h.touchUp(kSecondFinger);
  EXPECT_EQ(room.drag().draggedObject(), &room.object("Soap"));
  h.release();
  h.step(2);
  EXPECT_FALSE(room.drag().carries(room.object("Soap")));
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// While a stamp brush paints, multi-touch is off: a second finger's carry ends as a lift would.
TEST(Fingers, SwitchingMultiTouchOffLetsGoOfTheFurtherFingersThing) {
  kt::Room room({toy("Soap", {-400, 100}), toy("Sponge", {400, 100})});
  auto& h = room.h;
  h.press(kt::px(-400, 100));
  h.touchDown(kSecondFinger, kt::px(400, 100));
  h.touchMove(kSecondFinger, kt::px(300, 200));
  ASSERT_TRUE(room.drag().carries(room.object("Sponge")));
  engine::input().setMultiTouchEnabled(false);
  // One frame has to pass after the switch; only then is the second finger's thing checked, while
  // the first finger keeps the soap.
  h.step();
  EXPECT_FALSE(room.drag().carries(room.object("Sponge")));
  EXPECT_TRUE(room.drag().carries(room.object("Soap")));
  // The switch belongs to the engine's input and not to the room, so the test turns it back on
  // before lifting the fingers.
  engine::input().setMultiTouchEnabled(true);
  h.touchUp(kSecondFinger);
  h.release();
}

TEST(TapToCarry, FoodReachesTheMouthByTwoTapsAndIsEaten) {
  kt::Room room({kt::freeCharacter("DressUpCharacter", "WendlowCharacters", "Boy", {0, -80},
                                   {{"set", {{"FaceArea", {{"BoxCollider2D", {{"isTrigger", false}}}}}}}}),
                 kt::from("Food", "Apple", {600, 0})});
  auto& h = room.h;
  TapToCarrySetting::setOn(true);
  h.tap(kt::px(600, 0));
  // After the first tap the apple is held although no finger is down; the second tap only names
  // the place it should go.
  ASSERT_TRUE(room.drag().holdsByTap());
  h.tap(kt::px(0, 0));
  // The food needs some frames to reach the face, so this waits for up to 60 and stops as soon as
  // the chewing begins. The loop also ends when nothing happened, hence the check after it.
  for (int frame = 0; frame < 60 && !room.component<WendlowEating>("FaceArea").chewing(); ++frame) h.step();
  EXPECT_TRUE(room.component<WendlowEating>("FaceArea").chewing()) << "the mouth saw the food arrive held";
  EXPECT_EQ(room.plays("eat"), 1);
  h.advance(3);
  // The second tap landed on the character, but it must count as a destination and not pick him
  // up.
  EXPECT_FALSE(room.drag().carries(room.object("Boy")));
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// A dress let go over a character goes on, whether a second finger or taps let go of it.
TEST(Fingers, ADressLetGoOverACharacterByASecondFingerOrByTapsIsPutOn) {
  for (bool taps : {false, true}) {
    SCOPED_TRACE(taps ? "two taps" : "second finger");
    // A new room for each pass, so the boy starts in his first dress both times.
    kt::Room room({kt::freeCharacter("SittingBoy", "PlayerSittingController", "Kid", {0, -100}),
                   kt::from("FoldedDress3", "Dress3", {500, -100}), toy("Soap", {-500, 200})});
    auto& h = room.h;
    if (taps) {
      TapToCarrySetting::setOn(true);
      h.tap(kt::px(500, -100));
      h.tap(kt::px(0, -100));
      // A tapped carry travels by itself, so time is advanced until the dress has arrived and been
      // let go.
      h.advance(2);
    } else {
      h.press(kt::px(-500, 200));  // the first finger holds the soap meanwhile
      h.touchDown(kSecondFinger, kt::px(500, -100));
      h.touchMove(kSecondFinger, kt::px(250, -100));
      h.touchMove(kSecondFinger, kt::px(0, -100));
      // Only the second finger lifts here; the first still holds the soap, so the dress must go on
      // without waiting for the main finger.
      h.touchUp(kSecondFinger);
      h.step(2);
      h.release();
    }
    EXPECT_FALSE(room.object("Dress3").activeSelf());
    EXPECT_EQ(room.component<PlayerDressController>("Kid").standDress->sprite.name, "dress3");
  }
}

TEST(TapToCarry, ABedAndAHandAreReachedByTwoTapsEach) {
  // BedPos is a child of the bed, turned by 90 degrees, and the boy's myBedPosition2 names it by
  // its path. Both parts must agree for him to lie down there.
  kt::Room room(
      {kt::area("Bed", "Bed", {400, 0}, {420, 200},
                {{"children", {{{"name", "BedPos"}, {"pos", {130, 20}}, {"rot", 90}}}}}),
       kt::freeCharacter("WendlowCharacter", "WendlowCharacters", "Boy", {-400, 0},
                         {{"tag", "Boy"}, {"WendlowCharacters", {{"myBedPosition2", "Canvas/Items/Bed/BedPos"}}}}),
       kt::freeCharacter("WendlowCharacter", "WendlowCharacters", "Girl", {0, -200}, {{"tag", "Girl"}}),
       toy("Soap", {-700, 250})});
  auto& h = room.h;
  TapToCarrySetting::setOn(true);
  h.tap(kt::px(-400, 0));
  h.tap(kt::px(400, 0));
  h.advance(2);
  EXPECT_TRUE(room.component<WendlowCharacters>("Boy").isSleeping) << "in bed";
  EXPECT_EQ(room.object("Boy").transform().parent(), &room.object("Bed").transform());

  // The boy's carry is finished by now, so this tap starts a new one with the soap.
  h.tap(kt::px(-700, 250));
  h.tap(kt::px(0, -200));
  h.advance(2);
  auto& girl = room.component<WendlowCharacters>("Girl");
  ASSERT_TRUE(girl.itemPicker->enabled()) << "in her hand";
  EXPECT_EQ(girl.itemPicker->sprite.name, "wash_soap");
  // The hand shows the soap through the girl's own itemPicker image, while the soap object itself
  // is switched off.
  EXPECT_FALSE(room.object("Soap").activeSelf());
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}
