// Characters among loose things and furniture: what is let go over a character falls past
// it to the floor, a sitter stays on its seat whatever overlaps it, and a sleeper lies along
// a bed that is drawn lying flat.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "characters/PlayerSittingController.h"
#include "engine/physics/BoxCollider2D.h"
#include "tests/characters/CharacterKindsFixture.h"

namespace kt = kindtest;
using engine::Vec2;
using engine::Vec3;

namespace {

struct Kind {
  const char* templateName;
  const char* component;
};

const Kind kKinds[] = {{"WendlowCharacter", "WendlowCharacters"},
                       {"DressUpCharacter", "WendlowCharacters"},
                       {"SittingCharacter", "PlayerSittingController"},
                       {"ShopCharacter", "PlayerController"}};

// A thing nobody takes into the hand: a solid box under gravity once it is let go.
kt::Json cup(Vec2 at) {
  return {{"name", "Cup"},
          {"pos", kt::point(at)},
          {"size", {90, 90}},
          {"Rigidbody2D", {{"gravityScale", 0}, {"freezeRotation", true}}},
          {"BoxCollider2D", {{"size", {90, 90}}}}};
}

kt::Json standing(const Kind& kind, Vec2 at) {
  return kt::freeCharacter(kind.templateName, kind.component, "Who", at,
                           {{"Rigidbody2D", {{"gravityScale", 1}, {"freezeRotation", true}}}});
}

}  // namespace

TEST(CharacterBodies, AThingLetGoOverAnyCharacterFallsPastItOntoTheFloor) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.templateName);
    kt::Room room({standing(kind, {0, -200}), cup({-600, 0})});
    room.h.advance(1);
    Vec2 who = room.canvasOf("Who");
    ASSERT_GT(who.y, -460) << "the character stands on the floor";
    room.carry("Cup", {who.x, who.y + 100});
    room.h.advance(2);
    EXPECT_LT(room.canvasOf("Cup").y, -380) << "the cup lies on the floor, not on a head";
    EXPECT_NEAR(room.canvasOf("Who").y, who.y, 2) << "and the character was not pushed";
  }
}

// The table top overlaps the sitter's body, as a table over a chair or a swing does.
TEST(CharacterBodies, ASitterIsNeverPushedOffItsSeatByFurniture) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.templateName);
    kt::Room room({kt::freeCharacter(kind.templateName, kind.component, "Who", {-600, 0}),
                   kt::area("Chair", "Chair", {0, -300}, {220, 120}),
                   {{"name", "TableTop"},
                    {"tag", "surface"},
                    {"pos", kt::point({0, -180})},
                    {"size", {600, 40}},
                    {"BoxCollider2D", {{"size", {600, 40}}}}}});
    room.carry("Who", {0, -300});
    Vec2 seated = room.canvasOf("Who");
    room.h.advance(1.5f);
    Vec2 later = room.canvasOf("Who");
    EXPECT_NEAR(later.x, seated.x, 1);
    EXPECT_NEAR(later.y, seated.y, 1);
  }
}

TEST(CharacterBodies, ASleeperLiesAlongABedThatHoldsAMarkerAndStandsUpWhenCarriedOut) {
  kt::Json bed =
      kt::area("Bed", "Bed", {300, -300}, {400, 150},
               {{"children", {{{"name", "Marker"}, {"pos", {20, 40}}, {"rot", 90}, {"scale", {0.6, 0.6, 1}}}}}});
  kt::Room room({kt::freeCharacter("SittingCharacter", "PlayerSittingController", "Grandpa", {-500, -100}), bed});
  auto& grandpa = room.component<PlayerSittingController>("Grandpa");
  const engine::Transform& t = room.object("Grandpa").transform();
  Vec3 scale = t.localScale();
  room.carry("Grandpa", {300, -300}, false);
  ASSERT_TRUE(grandpa.isSleeping);
  EXPECT_FLOAT_EQ(t.localRotation(), 90);
  EXPECT_NEAR(t.localPosition().x, 20, 0.01f);
  EXPECT_NEAR(t.localPosition().y, 40, 0.01f);
  EXPECT_FLOAT_EQ(t.localScale().x, 0.6f);
  EXPECT_TRUE(grandpa.eyes->enabled()) << "eyes shut";
  room.h.release();
  room.h.step(5);

  room.carry("Grandpa", {-500, -100});
  EXPECT_FALSE(grandpa.isSleeping);
  EXPECT_FLOAT_EQ(t.localRotation(), 0);
  EXPECT_FLOAT_EQ(t.localScale().x, scale.x);
}
