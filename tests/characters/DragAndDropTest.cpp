/*
 * Checks the life of a carry from press to landing: which thing a press picks, how it follows the
 * finger, and what state it is in after a drop or after something else takes it over. The tests
 * drive the finger through the fixture's harness and read the result from the controller, the
 * transforms and the colliders. A carried thing is a trigger under the Items container; when it
 * falls it has to be solid again, or it would pass through the floor. Physics and the controller
 * work in steps, so a test steps the world wherever an effect needs time to show.
 */
#include <gtest/gtest.h>

#include <functional>

#include "characters/DragController.h"
#include "characters/WendlowCharacters.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/characters/DragAndDropFixture.h"

using dragtest::DragFixture;
using dragtest::item;
using dragtest::ui;
using engine::BoxCollider2D;
using engine::Rigidbody2D;
using engine::Vec2;

namespace {

// Allows a thousandth of a world unit per axis for rounding on the way from finger to object.
void expectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(DragAndDrop, APressSlidingFromEmptySpaceOntoAnItemPicksItAndCarriesItUnderTheFinger) {
  DragFixture f(item("Ball", -600, 0) + "," + item("Cup", -400, 0));
  f.h.pressWorld(ui(-100, -200));
  f.h.moveWorld(ui(-300, -100));
  EXPECT_EQ(f.carried(), nullptr);

  // The ball's centre is at (-600, 0), so it lies (-20, -10) from the finger and keeps that
  // distance: a finger at (200, 100) puts the ball at (180, 90).
  f.h.moveWorld(ui(-580, 10));  // off the ball's centre: it keeps that offset
  ASSERT_EQ(f.carried(), &f.h.object("Ball"));
  EXPECT_TRUE(f.drag().draggingItem());
  auto& items = f.h.object("Items").transform();
  EXPECT_EQ(f.h.object("Ball").transform().parent(), &items);
  EXPECT_TRUE(f.h.component<BoxCollider2D>("Ball").isTrigger());

  f.h.moveWorld(ui(200, 100));
  expectNear(f.at("Ball"), ui(180, 90));
  // The item was made with gravity scale 0; the carry has already set it to 1, so a later release
  // lets it fall.
  EXPECT_EQ(f.h.component<Rigidbody2D>("Ball").gravityScale(), 1.0f);
  f.h.moveWorld(ui(-380, 0));  // over the cup: the carry goes on with the ball
  EXPECT_EQ(f.carried(), &f.h.object("Ball"));
  expectNear(f.at("Ball"), ui(-400, -10));
}

TEST(DragAndDrop, APickedItemIsDrawnAboveTheOthersInTheContainer) {
  DragFixture f(item("Ball", -600, 0) + "," + item("Cup", -400, 0));
  f.h.pressWorld(ui(-600, 0));
  // The ball stays in the container after its drop, so the cup has something to be drawn above.
  f.h.release();
  f.h.pressWorld(ui(-400, 0));
  auto& items = f.h.object("Items").transform();
  // Later children are drawn over earlier ones, so the last place is the topmost.
  EXPECT_EQ(items.children().back(), &f.h.object("Cup").transform());
}

TEST(DragAndDrop, TheNearestHitUnderTheFingerBlocksThePickOfAnythingFartherAlongTheRay) {
  // The ray runs outwards from the finger; the ball lies 40 uiUnits beyond it.
  const char* blockers[] = {"surface",    "Chair", "CharacterPanel", "Bucket", "Finish", "Face",
                            "WaterItems", "Bee",   "SandSpoon",      "Boat"};
  for (const char* tag : blockers) {
    SCOPED_TRACE(tag);
    // The blocker covers x -630 to -570 and the ball -760 to -660. The finger at -600 touches only
    // the blocker, so the ball can be reached only along the ray.
    DragFixture f(R"({"name": "Blocker", "tag": ")" + std::string(tag) +
                  R"(", "pos": [-600, 0], "size": [60, 60], "BoxCollider2D": {"size": [60, 60], "isTrigger": true}},)" +
                  item("Ball", -710, 0));
    f.h.pressWorld(ui(-600, 0));
    // The press is held for a few frames, so a pick that came late would be noticed too.
    f.h.step(3);
    EXPECT_EQ(f.carried(), nullptr);
    EXPECT_FALSE(f.drag().draggingItem());
    f.h.release();

    // With the blocker's box off, the same press takes the ball. This shows that the ball was in
    // reach and the blocker alone prevented the pick.
    f.h.component<BoxCollider2D>("Blocker").setEnabled(false);
    f.h.pressWorld(ui(-600, 0));
    EXPECT_EQ(f.carried(), &f.h.object("Ball"));
  }
}

TEST(DragAndDrop, AThingItsOwnComponentHoldsToTheRoomIsNotTakenNorIsWhatLiesBehindIt) {
  // The ray runs outwards from the finger; the ball lies 40 uiUnits beyond the gem.
  DragFixture f(item("Gem", -600, 0, R"("DragTestHeld": {})") + "," + item("Ball", -710, 0));
  f.h.pressWorld(ui(-600, 0));
  f.h.step(3);
  EXPECT_EQ(f.carried(), nullptr);
  f.h.release();

  // Nothing but the flag changes, so the pick that follows depends on what canBePicked answers.
  f.h.component<dragtest::DragTestHeld>("Gem").held = false;
  f.h.pressWorld(ui(-600, 0));
  EXPECT_EQ(f.carried(), &f.h.object("Gem"));
}

// A garment put down on a swing seat lies inside the seat's area, made before it: both hold
// the finger's point, and the thing wins the tie. Over the bare seat nothing is picked.
TEST(DragAndDrop, AThingLyingInsideASeatAreaIsPickedAtItsCentre) {
  // The seat covers x -750 to -450 and the garment -650 to -550, so -720 touches the seat alone
  // and -600 touches both.
  DragFixture f(R"({"name": "Seat", "tag": "Chair", "pos": [-600, 0], "size": [300, 200],
                    "BoxCollider2D": {"size": [300, 200], "isTrigger": true}},)" +
                item("Garment", -600, 0));
  f.h.pressWorld(ui(-720, 0));
  EXPECT_EQ(f.carried(), nullptr) << "the bare seat is not pickable";
  f.h.release();
  f.h.step();
  f.h.pressWorld(ui(-600, 0));
  EXPECT_EQ(f.carried(), &f.h.object("Garment"));
}

TEST(DragAndDrop, ADropMakesTheItemSolidLetsItFallAndPlaysTheDropSound) {
  DragFixture f(item("Radio", -600, 0, R"("AudioSource": {"clip": "telephone", "playOnAwake": false})"));
  auto& radio = f.h.component<engine::AudioSource>("Radio");
  f.h.pressWorld(ui(-600, 0));
  EXPECT_TRUE(radio.isPlaying());  // its own pick-up sound
  f.h.moveWorld(ui(0, 100));
  f.h.release();

  EXPECT_EQ(f.carried(), nullptr);
  EXPECT_FALSE(f.drag().draggingItem());
  EXPECT_FALSE(f.h.component<BoxCollider2D>("Radio").isTrigger());
  EXPECT_FALSE(radio.isPlaying());
  EXPECT_EQ(f.plays("drop"), 1);
  // The fall is measured from the height at the release: after 20 steps the radio must be more
  // than 0.2 world units lower and still moving down.
  float y = f.at("Radio").y;
  f.h.step(20);
  EXPECT_LT(f.at("Radio").y, y - 0.2f);
  EXPECT_LT(f.h.component<Rigidbody2D>("Radio").velocity().y, 0.0f);
  f.h.step(120);  // comes to rest on the floor
  // The floor's top is at -460 and the radio is 100 high, so its centre rests at -460 + 50 = -410.
  // The other landing checks use the same height.
  EXPECT_NEAR(f.at("Radio").y, ui(0, -410).y, 0.05f);
}

TEST(DragAndDrop, ATakenOverCarryStopsFollowingTheFingerAndTheSamePressCanPickAgain) {
  DragFixture f(item("Ball", -600, 0) + "," + item("Cup", 300, -100) +
                R"(, {"name": "Bin", "tag": "Finish", "pos": [0, 0], "size": [120, 120], "DragTestTaker": {},
                      "BoxCollider2D": {"size": [120, 120], "isTrigger": true}})");
  f.h.pressWorld(ui(-600, 0));
  f.h.moveWorld(ui(-300, 0));
  f.h.moveWorld(ui(0, 0));
  // Moving the finger is not enough: the bin's trigger is noticed in a physics step, and its
  // component then calls letGo.
  f.h.step(2);  // a physics step sees the ball inside the bin
  ASSERT_EQ(f.carried(), nullptr);
  // The controller still counts the press as dragging although it carries nothing, so the finger
  // can go on to pick the cup.
  EXPECT_TRUE(f.drag().draggingItem());
  Vec2 left = f.at("Ball");

  // The finger moves without crossing the cup, and the ball must not come along any more.
  f.h.moveWorld(ui(150, -50));
  expectNear(f.at("Ball"), left);
  f.h.moveWorld(ui(300, -100));
  EXPECT_EQ(f.carried(), &f.h.object("Cup"));
  // The cup was picked at its centre, so there is no offset and it lands exactly under the finger.
  f.h.moveWorld(ui(500, 0));
  expectNear(f.at("Cup"), ui(500, 0));
  f.h.release();
  EXPECT_FALSE(f.h.component<BoxCollider2D>("Cup").isTrigger());
  EXPECT_FALSE(f.drag().draggingItem());
}

TEST(DragAndDrop, AReleaseAfterATakeOverHasNothingToDrop) {
  DragFixture f(item("Ball", -600, 0) +
                R"(, {"name": "Bin", "tag": "Finish", "pos": [0, 0], "size": [120, 120], "DragTestTaker": {},
                      "BoxCollider2D": {"size": [120, 120], "isTrigger": true}})");
  f.h.pressWorld(ui(-600, 0));
  f.h.moveWorld(ui(0, 0));
  f.h.step(2);
  f.h.release();
  f.h.step(3);
  // The release finds no carried object, so the work of a drop is skipped: no sound, and the ball
  // keeps the trigger flag it had when the bin took it.
  EXPECT_EQ(f.plays("drop"), 0);
  EXPECT_TRUE(f.drag().draggingItem());  // only a completed drop clears it
  EXPECT_TRUE(f.h.component<BoxCollider2D>("Ball").isTrigger());
}

TEST(DragAndDrop, ThePanelCannotScrollWhileSomethingIsCarried) {
  DragFixture f;
  auto& scroll = f.h.component<engine::ScrollRect>("Panel");
  auto& content = f.h.object("Content").transform();
  // The toy covers x -350 to -250 in the panel, so a press at 300 misses it.
  f.h.pressWorld(ui(300, 420));  // empty panel background: nothing picked, the panel scrolls
  f.h.moveWorld(ui(200, 420));
  f.h.moveWorld(ui(100, 420));
  f.h.release();
  float x = content.localPosition().x;
  EXPECT_LT(x, -50.0f);

  // The scroll has moved the toy with its content, so its place is read afresh instead of being
  // taken from the scene's numbers.
  engine::Vec3 toy = f.h.object("PanelToy").transform().position();
  f.h.pressWorld({toy.x, toy.y});
  ASSERT_EQ(f.carried(), &f.h.object("PanelToy"));
  // Once out of the content the toy no longer scrolls with it.
  EXPECT_NE(f.h.object("PanelToy").transform().parent(), &content);
  f.h.step();
  EXPECT_FALSE(scroll.horizontal);
  // The offset is taken after the pick; the moves by one and two world units must leave it exactly
  // as it is.
  x = content.localPosition().x;
  f.h.moveWorld({toy.x - 1, toy.y});
  f.h.moveWorld({toy.x - 2, toy.y});
  EXPECT_EQ(content.localPosition().x, x);
  EXPECT_FALSE(scroll.horizontal);

  f.h.release();
  // The end of the carry gives the panel its scrolling back.
  EXPECT_TRUE(scroll.horizontal);
}

// The boy has a second box on his feet, so the tests can see whether a carry changes child
// colliders along with his own.
constexpr const char* kCharacter = R"(
  {"name": "Boy", "tag": "Boy", "pos": [-600, 0], "size": [120, 200], "Rigidbody2D": {"gravityScale": 0},
   "BoxCollider2D": {"size": [120, 200]},
   "WendlowCharacters": {"eyes": "Canvas/Boy/Eyes", "inPanel": false},
   "children": [
     {"name": "Feet", "pos": [0, -80], "size": [100, 40], "BoxCollider2D": {"size": [100, 40]}},
     {"name": "Eyes", "size": [80, 30], "Image": {}}]})";

TEST(DragAndDrop, ACarriedCharacterIsATriggerThroughoutAndGetsItsCreationScaleBackAtTheDrop) {
  DragFixture f(kCharacter);
  auto& boy = f.h.object("Boy");
  auto& character = f.h.component<WendlowCharacters>("Boy");
  f.h.pressWorld(ui(-600, 0));
  f.h.moveWorld(ui(-300, 0));
  EXPECT_EQ(f.drag().tempPlayer(), &character);
  EXPECT_TRUE(f.h.component<BoxCollider2D>("Feet").isTrigger());
  EXPECT_FALSE(character.inPanel);
  // The scale is changed in mid-carry, so the drop has to bring back the stored myLocalScale and
  // not the last scale seen.
  boy.transform().setLocalScale({0.6f, 0.6f, 1});  // as a seat or the panel would shrink it

  f.h.moveWorld(ui(0, 0));
  f.h.release();
  EXPECT_EQ(boy.transform().localScale(), character.myLocalScale);
  EXPECT_FALSE(f.h.component<BoxCollider2D>("Boy").isTrigger());
  EXPECT_FALSE(f.h.component<BoxCollider2D>("Feet").isTrigger());
  // The controller must forget the character at the drop, or the next carry would still be tied to
  // him.
  EXPECT_EQ(f.drag().tempPlayer(), nullptr);
  float y = f.at("Boy").y;
  f.h.step(20);
  EXPECT_LT(f.at("Boy").y, y - 0.2f);
}

TEST(DragAndDrop, AnItemPickedAfterATakenOverCharacterKeepsItsOwnScale) {
  // The cup's scale of 0.5 differs from the boy's, so a character's scale wrongly applied at the
  // cup's drop would show.
  DragFixture f(std::string(kCharacter) + "," + item("Cup", 300, -100, R"("scale": [0.5, 0.5, 1])") +
                R"(, {"name": "Bin", "tag": "Finish", "pos": [0, 0], "size": [120, 120], "DragTestTaker": {},
                      "BoxCollider2D": {"size": [120, 120], "isTrigger": true}})");
  f.h.pressWorld(ui(-600, 0));
  f.h.moveWorld(ui(-300, 0));
  f.h.moveWorld(ui(0, 0));
  f.h.step(2);
  // The bin has ended the boy's carry without a drop, so whatever the controller remembered of him
  // was not cleared by one. The same press goes straight on to the cup.
  ASSERT_EQ(f.carried(), nullptr);
  f.h.moveWorld(ui(300, -100));
  ASSERT_EQ(f.carried(), &f.h.object("Cup"));
  f.h.moveWorld(ui(500, 0));
  f.h.release();
  EXPECT_EQ(f.h.object("Cup").transform().localScale(), (engine::Vec3{0.5f, 0.5f, 1}));
  EXPECT_TRUE(f.h.component<BoxCollider2D>("Boy").isTrigger());  // still held by the bin
}

TEST(DragAndDrop, TheControllerIsTheScenesInstanceAndReadsThePointerInWorldUnits) {
  DragFixture f;
  EXPECT_EQ(DragController::instance().get(), &f.drag());
  // The values go in as world units and must come back unchanged, with no conversion to canvas
  // units.
  f.h.pressWorld({2.5f, -1.25f});
  EXPECT_TRUE(DragController::hasInput());
  expectNear(DragController::currentTouchPosition(), {2.5f, -1.25f});
  f.h.release();
  EXPECT_FALSE(DragController::hasInput());
}

}  // namespace

TEST(DragAndDrop, ATapLetsTheThingFallAsADragWouldInsteadOfLeavingItHanging) {
  DragFixture f(kCharacter);
  auto& character = f.h.component<WendlowCharacters>("Boy");
  // Set by hand, because this boy starts outside the panel; the tap has to clear it although the
  // finger never moves.
  character.inPanel = true;  // as if it had just come out of the panel
  f.h.tapWorld(ui(-600, 0));
  EXPECT_EQ(f.carried(), nullptr);
  EXPECT_FALSE(character.inPanel) << "out of the panel, so it reacts to what it meets";
  // Press and release follow each other without a move, so gravity and the solid box must both be
  // in place after the tap alone.
  EXPECT_EQ(f.h.component<Rigidbody2D>("Boy").gravityScale(), 1.0f);
  EXPECT_FALSE(f.h.component<BoxCollider2D>("Boy").isTrigger());
  float y = f.at("Boy").y;
  f.h.step(20);
  EXPECT_LT(f.at("Boy").y, y - 0.2f);
}

TEST(DragAndDrop, SomethingLetGoByATakeOverInMidAirLandsInsteadOfFallingThroughTheFloor) {
  // The taker only ends the carry (as a character falling into the shower does), so the
  // thing is left in the air under the item container.
  DragFixture f(item("Ball", -600, 0));
  f.h.pressWorld(ui(-600, 0));
  f.h.moveWorld(ui(-300, 100));
  ASSERT_EQ(f.carried(), &f.h.object("Ball"));
  // Unlike the bin of the earlier tests, this take-over leaves the ball active, so it goes on
  // falling in view.
  f.drag().letGo(f.h.object("Ball"));
  f.h.moveWorld(ui(0, 100));
  f.h.step(2);
  // Nothing was released yet: the ball has to turn solid by itself within these steps, while the
  // finger is still down.
  EXPECT_FALSE(f.h.component<BoxCollider2D>("Ball").isTrigger());
  f.h.release();
  f.h.step(150);
  EXPECT_NEAR(f.at("Ball").y, ui(0, -410).y, 0.1f) << "resting on the floor";
}

// However the carry of a thing out of the panel ends, it is solid once it falls: a taker
// that holds it still for a while (a slide, a cupboard) and then lets it go included.
TEST(DragAndDrop, AThingTakenOutOfThePanelLandsOnTheFloorHoweverItsCarryEnds) {
  // Ends the carry and freezes the toy where it is, with no gravity and no speed, as a taker that
  // keeps it would.
  auto holdStill = [](DragFixture& f) {
    f.drag().letGo(f.h.object("PanelToy"));
    auto& body = f.h.component<Rigidbody2D>("PanelToy");
    body.setGravityScale(0);
    body.setVelocity({0, 0});
  };
  // Waits ten steps before gravity returns, so the toy has to be solid when it starts to fall long
  // after its carry ended. Every case runs through this, also those that were falling already.
  auto letFall = [](DragFixture& f) {
    f.h.step(10);
    f.h.component<Rigidbody2D>("PanelToy").setGravityScale(1);
  };
  struct Case {
    const char* how;
    // A std::function, because the rows hold different lambdas and one of them captures holdStill.
    std::function<void(DragFixture&)> end;  // from the press on the toy to the release
  };
  const Case cases[] = {
      {"dropped near the wall", [](DragFixture& f) { f.h.moveWorld(ui(900, 0)); }},
      {"taken in mid-air",
       [](DragFixture& f) {
         f.h.moveWorld(ui(900, 0));
         f.drag().letGo(f.h.object("PanelToy"));
         f.h.moveWorld(ui(600, 0));
       }},
      {"held still and let go later",
       [&](DragFixture& f) {
         f.h.moveWorld(ui(900, 0));
         holdStill(f);
         f.h.moveWorld(ui(600, 0));
       }},
      {"held still at the pick and let go later", holdStill},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    DragFixture f;
    // The panel is at (0, 420) and the toy at -300 in it, which gives this point. The toy starts
    // as a trigger, so it has to become solid on the way.
    f.h.pressWorld(ui(-300, 420));
    ASSERT_EQ(f.carried(), &f.h.object("PanelToy"));
    c.end(f);
    f.h.release();
    letFall(f);
    f.h.step(150);
    EXPECT_FALSE(f.h.component<BoxCollider2D>("PanelToy").isTrigger());
    EXPECT_NEAR(f.at("PanelToy").y, ui(0, -410).y, 0.1f) << "resting on the floor";
  }
}

TEST(DragAndDrop, ACarriedThingStaysInTheRoomWhereverThePointerGoes) {
  // Outside the window (the mouse is still reported while held), in a side bar, absurdly far.
  const engine::Vec2 pointers[] = {{-3000, 540}, {2900, 540}, {960, 2600}, {960, -900}, {-1e7f, 1e7f}};
  for (engine::Vec2 pointer : pointers) {
    SCOPED_TRACE(std::to_string(pointer.x) + ", " + std::to_string(pointer.y));
    DragFixture f(item("Ball", -600, 0));
    f.h.pressWorld(ui(-600, 0));
    ASSERT_EQ(f.carried(), &f.h.object("Ball"));
    // This move takes screen pixels, unlike the world units of the press before it, so the pointer
    // can be put outside the window.
    f.h.move(pointer);
    engine::Vec2 p = f.at("Ball");
    // The canvas is 1920 by 1080 around its centre, so 960 and 540 are the room's half width and
    // half height.
    EXPECT_LE(std::abs(p.x), 960 / engine::kUiUnitsPerWorldUnit);
    EXPECT_LE(std::abs(p.y), 540 / engine::kUiUnitsPerWorldUnit);
    f.h.release();
    // Three seconds of falling show that a thing dropped at the edge lands inside too and does not
    // slip past the end of the floor.
    f.h.advance(3);
    p = f.at("Ball");
    EXPECT_LE(std::abs(p.x), 960 / engine::kUiUnitsPerWorldUnit) << "still in the room after the fall";
    EXPECT_LE(std::abs(p.y), 540 / engine::kUiUnitsPerWorldUnit);
  }
}

TEST(DragAndDrop, AThingThatFallsWhereThereIsNoFloorComesBackIntoTheRoom) {
  DragFixture f(item("Ball", 0, 0));
  auto& ball = f.h.object("Ball").transform();
  // The ball goes into the item container without a pick, so its rescue cannot depend on a carry
  // having taken place.
  ball.setParent(&f.h.object("Items").transform(), true);
  ball.setPosition({3, -30, 0});  // far below the floor, as if it had fallen past its end
  f.h.component<Rigidbody2D>("Ball").setGravityScale(1);
  f.h.advance(0.5f);
  engine::Vec2 p = f.at("Ball");
  EXPECT_LE(std::abs(p.y), 540 / engine::kUiUnitsPerWorldUnit);
  // Only the height is corrected; x stays within 0.01 of where the ball was.
  EXPECT_NEAR(p.x, 3, 0.01f) << "brought back where it fell";
  // Gravity still acts on the ball, so two more seconds check that it does not fall out again.
  f.h.advance(2);
  EXPECT_LE(std::abs(f.at("Ball").y), 540 / engine::kUiUnitsPerWorldUnit) << "and it stays";
}
