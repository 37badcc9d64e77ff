/*
 * Checks a PlayerSittingController character on seats, in a bed, in its panel and on a raft. The
 * seat's object name decides which parent, local position and scale the sitter gets; the
 * controller remembers the seat in tempChair and keeps the seat's collider off until the character
 * is carried away. Every test carries objects through a kindtest Room and compares transforms
 * afterwards, with local positions in canvas units and position() in world units.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "characters/PlayerSittingController.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "tests/characters/CharacterKindsFixture.h"

namespace kt = kindtest;
using engine::Vec2;
using engine::Vec3;

namespace {

kt::Json sitter(Vec2 at = {-500, -100}, const std::string& name = "Grandpa") {
  return kt::freeCharacter("SittingCharacter", "PlayerSittingController", name, at);
}

PlayerSittingController& seated(kt::Room& room, const std::string& name = "Grandpa") {
  return room.component<PlayerSittingController>(name);
}

// The default tolerance suits local canvas units. In world units 0.5 would be 54 canvas units, so
// such comparisons must pass a smaller one.
bool closeTo(Vec3 a, Vec3 b, float tolerance = 0.5f) {
  return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance && std::abs(a.z - b.z) < tolerance;
}

}  // namespace

TEST(PlayerSittingController, EachSeatHoldsItsSitterByTheSeatsName) {
  struct Case {
    const char* seat;
    const char* parent;  // path of the expected parent ("" the item container)
    Vec3 local;          // expected local position, when `placed`
    bool placed;
    bool scaleOne;
  };
  // Seats with `placed` set give the sitter a fixed local position. The others leave it 0.5 world
  // units above the seat, and Bench does not even become its parent. Both swings also reset the
  // sitter's scale to 1.
  const Case cases[] = {
      {"TubCollider", "TubCollider", {50, -50, 0}, true, false},
      {"Chair_Eating_Beach", "Chair_Eating_Beach", {0, -108, 0}, true, false},
      {"Plane", "Plane/Cabin", {0, -40, 0}, true, false},
      {"Swing1", "Swing1", {0, -285, 0}, true, true},
      {"Swing2", "Swing2", {0, -285, 0}, true, true},
      {"CsaLeft", "CsaLeft", {0, 0, 0}, true, false},
      {"Horse", "Horse", {}, false, false},
      {"Chair6_BackLayer", "Chair6_BackLayer", {}, false, false},
      {"Bench", "", {}, false, false},
  };
  for (const Case& c : cases) {
    // Every seat is tilted by 10 degrees and has a Cabin child, though only Plane uses the child
    // as parent. The tilt shows whether a sitter turns with its seat.
    kt::Json seat = kt::area(c.seat, "Chair", {200, 150}, {240, 140},
                             {{"rot", 10}, {"children", {{{"name", "Cabin"}, {"pos", kt::point({30, 20})}}}}});
    kt::Json character = sitter();
    // A scale other than 1 is needed to tell a seat that resets it from one that leaves it alone.
    character["scale"] = {0.8, 0.8, 1};
    kt::Room room({character, seat});
    room.carry("Grandpa", {200, 150});
    PlayerSittingController& p = seated(room);
    engine::Transform& t = room.object("Grandpa").transform();
    ASSERT_TRUE(p.tempChair) << c.seat;
    EXPECT_FALSE(room.component<engine::BoxCollider2D>(c.seat).enabled()) << c.seat;
    EXPECT_EQ(p.tempChair.get(), &room.object(c.seat)) << c.seat;
    EXPECT_TRUE(t.child(1)->gameObject().activeSelf() && !t.child(0)->gameObject().activeSelf()) << c.seat;
    std::string parent = std::string("Canvas/Items") + (*c.parent ? "/" : "") + c.parent;
    EXPECT_EQ(t.parent(), &room.object(parent).transform()) << c.seat;
    Vec3 seatAt = room.object(c.seat).transform().position();
    // The expected z is copied from the character itself, so for seats without a fixed place only
    // x and y are really compared.
    Vec3 expected = c.placed ? c.local : Vec3{seatAt.x, seatAt.y + 0.5f, t.position().z};
    EXPECT_TRUE(closeTo(c.placed ? t.localPosition() : t.position(), expected, c.placed ? 0.5f : 0.01f)) << c.seat;
    EXPECT_FLOAT_EQ(t.localScale().x, c.scaleOne ? 1.0f : 0.8f) << c.seat;
    // A local rotation of 0 means the sitter leans with the tilted seat.
    if (std::string(c.seat) == "CsaLeft") {
      EXPECT_FLOAT_EQ(t.localRotation(), 0) << c.seat;
    }
  }
}

TEST(PlayerSittingController, CarriedOffItsSeatItStandsUpFreesTheSeatAndGetsItsSizeBack) {
  kt::Json character = sitter();
  character["scale"] = {0.8, 0.8, 1};
  kt::Room room({character, kt::area("Swing2", "Chair", {200, 100}, {240, 140})});
  room.carry("Grandpa", {200, 100});
  ASSERT_TRUE(seated(room).tempChair);
  // The swing had set the scale to 1, so reading 0.8 here proves that the earlier size was
  // remembered and restored.
  room.carry("Grandpa", {-400, -200});
  engine::Transform& t = room.object("Grandpa").transform();
  EXPECT_FALSE(seated(room).tempChair);
  EXPECT_TRUE(room.component<engine::BoxCollider2D>("Swing2").enabled());
  EXPECT_TRUE(t.child(0)->gameObject().activeSelf() && !t.child(1)->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(t.localScale().x, 0.8f);

  room.carry("Grandpa", {200, 100});
  EXPECT_TRUE(seated(room).tempChair) << "the swing takes a sitter again";
}

TEST(PlayerSittingController, ItSleepsInABedAndWakesAsSoonAsItIsCarriedOut) {
  kt::Room room({sitter(), kt::area("Bed", "Bed", {300, -100}, {400, 200})});
  PlayerSittingController& p = seated(room);
  room.carry("Grandpa", {300, -100}, false);
  ASSERT_TRUE(p.isSleeping);
  EXPECT_EQ(room.carried(), nullptr) << "neither the sleeper nor the bed follows the finger";
  EXPECT_EQ(room.object("Grandpa").transform().parent(), &room.object("Bed").transform());
  EXPECT_TRUE(closeTo(room.object("Grandpa").transform().localPosition(), p.myBedPosition));
  room.h.release();
  // Enabled eyes are the closed ones. Two seconds of frames are longer than the 1.1 s within which
  // a waking character blinks, so a blink timer left running would show up.
  for (int frame = 0; frame < 120; ++frame) {
    room.h.step();
    ASSERT_TRUE(p.eyes->enabled() && p.sittingEyes->enabled()) << "asleep, frame " << frame;
  }

  room.carry("Grandpa", {-500, -100}, false);
  EXPECT_FALSE(p.isSleeping) << "awake before the finger lifts";
  EXPECT_FALSE(p.eyes->enabled());
  room.h.release();
  // The check has to fall inside a blink, so this time depends on the blink rhythm and must change
  // with it.
  room.h.advance(1.1f);
  EXPECT_TRUE(p.eyes->enabled()) << "blinking again";
}

TEST(PlayerSittingController, ItHoldsItemsGoesBackIntoThePanelAndFloatsWithWaterItems) {
  kt::Json panel = {{"name", "Panel"},
                    {"pos", kt::point({0, 380})},
                    {"children",
                     {{{"name", "Shade"}},
                      {{"name", "Content"}, {"size", kt::point({1000, 300})}},
                      kt::area("PanelArea", "CharacterPanel", {0, 0}, {1200, 300})}}};
  kt::Json raft = {{"name", "Raft"},
                   {"tag", "WaterItems"},
                   {"pos", kt::point({400, -350})},
                   {"size", kt::point({400, 60})},
                   {"BoxCollider2D", {{"size", kt::point({400, 60})}}}};
  kt::Room room(
      {sitter(), kt::from("WashItem", "Sponge", {0, -100}, {{"Image", {{"sprite", "wash_sponge"}}}}), raft, panel});
  room.carry("Sponge", {-500, -100});
  PlayerSittingController& p = seated(room);
  EXPECT_FALSE(room.object("Sponge").activeSelf());
  EXPECT_EQ(p.standPicker->sprite.name, "wash_sponge");
  EXPECT_TRUE(p.standPicker->enabled() && p.sitPicker->enabled());

  // Dropped above the raft, whose top edge is at y -320, and given 60 frames to settle on it.
  room.carry("Grandpa", {400, -250});
  room.h.step(60);
  EXPECT_EQ(room.object("Grandpa").transform().parent(), &room.object("Raft").transform()) << "rides the raft";

  // The panel area spans x -600 to 600 and y 230 to 530, so this point is 10 units inside its
  // corner.
  room.carry("Grandpa", {590, 520}, false);  // the panel's far corner, mostly off the screen
  EXPECT_TRUE(p.inPanel);
  engine::Transform& t = room.object("Grandpa").transform();
  EXPECT_EQ(t.parent(), &room.object("Content").transform());
  EXPECT_NEAR(t.localPosition().y, 0, 0.01) << "lined up on the panel's row";
  // Content is 1000 wide and ends at 500; less half of 170 that leaves 415. The drop at x 590 is
  // therefore pulled back into the row.
  EXPECT_NEAR(t.localPosition().x, 500 - 170.0f / 2, 0.5) << "inside the row's ends";
  EXPECT_TRUE(room.component<engine::BoxCollider2D>("Grandpa").isTrigger());
  room.h.release();
}
