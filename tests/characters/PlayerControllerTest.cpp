/*
 * Checks how a PlayerController character reacts to what is carried to it, and to being carried
 * itself: it holds items, eats snacks, wears glasses, sits on chairs and returns to its panel
 * group. Each scenario builds a kindtest Room, moves one object at a time with carry() and reads
 * the controller's public fields. Passing false as carry()'s last argument keeps the finger down,
 * so a test can see what happens before the drop; it then has to call release() itself before the
 * next carry.
 */
#include <gtest/gtest.h>

#include <string>

#include "characters/PlayerController.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "tests/characters/CharacterKindsFixture.h"

namespace kt = kindtest;
using engine::Vec2;

namespace {

kt::Json shopper(const std::string& name = "Shopper", Vec2 at = {0, -100}) {
  return kt::freeCharacter("ShopCharacter", "PlayerController", name, at);
}

kt::Json shopItem(const std::string& name, Vec2 at, const std::string& tag = "PickAbleItems") {
  return kt::from("ShopItem", name, at, {{"tag", tag}});
}

PlayerController& shop(kt::Room& room, const std::string& name = "Shopper") {
  return room.component<PlayerController>(name);
}

// The standing (0) or sitting (1) body.
engine::GameObject& bodyOf(kt::Room& room, const std::string& name, size_t which) {
  return room.object(name).transform().child(which)->gameObject();
}

}  // namespace

TEST(PlayerController, EveryHeldItemNameShowsItsLookAndPlaysItsSound) {
  struct Case {
    const char* name;
    int index;
    const char* clip;  // empty: silent
  };
  const Case cases[] = {{"Cash1", 0, ""},         {"Bag2_3", 6, ""},           {"CoffeeCup", 9, "drink"},
                        {"ChipsCan2", 12, "eat"}, {"ChipsPacket2", 14, "eat"}, {"cola", 18, "drink"},
                        {"Ticket", 21, "drink"},  {"Can2_4", 22, "drink"},     {"Bag3_3", 27, ""}};
  for (const Case& c : cases) {
    // A new room per case keeps the previous item out of the hand. The sound counts are taken
    // before the carry, so only plays caused by it are compared.
    kt::Room room({shopper(), shopItem(c.name, {400, -100})});
    int drinks = room.plays("drink"), eats = room.plays("eat");
    room.carry(c.name, {0, -100});
    PlayerController& p = shop(room);
    EXPECT_FALSE(room.object(c.name).activeSelf()) << c.name;
    EXPECT_EQ(p.standPicker->sprite, p.pickableItems[c.index]) << c.name;
    // The standing and the sitting body each have a picker, and both are set so that the hand is
    // right in either pose.
    EXPECT_EQ(p.sitPicker->sprite, p.pickableItems[c.index]) << c.name;
    EXPECT_TRUE(p.standPicker->enabled()) << c.name;
    EXPECT_TRUE(p.pickingPos->enabled() && !p.normalPos->enabled()) << c.name << ": the arm goes up";
    EXPECT_EQ(room.plays("drink") - drinks, std::string(c.clip) == "drink" ? 1 : 0) << c.name;
    EXPECT_EQ(room.plays("eat") - eats, std::string(c.clip) == "eat" ? 1 : 0) << c.name;
  }
  // An index of -1 means the name is unknown: "Cash1" is entry 0, while "cash1" is not found.
  EXPECT_EQ(PlayerController::heldItem("cash1").index, -1) << "names match exactly, case included";
  EXPECT_EQ(PlayerController::heldItem("Pencle").index, 8);
}

TEST(PlayerController, AnUnknownItemLowersTheArmAndTheEntryWomanTakesNothing) {
  // Both characters come from the same template and controller and differ in name and place only,
  // so it is the object's name that makes EntryWomen refuse the bag.
  kt::Room room({shopper("Shopper", {-400, -100}), shopper("EntryWomen", {400, -100}), shopItem("Cash2", {0, 200}),
                 shopItem("Stone", {0, 50}), shopItem("Bag1", {200, 200}, "Bag")});
  room.carry("Cash2", {-400, -100});
  room.carry("Stone", {-400, -100});
  PlayerController& p = shop(room);
  EXPECT_FALSE(p.pickingPos->enabled());
  EXPECT_TRUE(p.normalPos->enabled());
  EXPECT_EQ(p.standPicker->sprite, p.pickableItems[1]) << "the hand keeps what it showed";

  room.carry("Bag1", {400, -100});
  EXPECT_TRUE(room.object("Bag1").activeSelf());
  EXPECT_FALSE(shop(room, "EntryWomen").standPicker->enabled());
}

TEST(PlayerController, ASnackIsEatenOnlyWhileTheChildCarriesFoodOfItsKind) {
  kt::Json floor = {{"name", "Floor"},
                    {"tag", "surface"},
                    {"pos", kt::point({0, -300})},
                    {"size", kt::point({1920, 100})},
                    {"BoxCollider2D", {{"size", kt::point({1920, 100})}}}};
  kt::Room room({floor, shopper(), kt::from("Snack", "Sandwich", {0, 400}, {{"Rigidbody2D", {{"gravityScale", 1}}}}),
                 shopItem("Cash1", {-600, -100}), kt::from("Snack3Parts", "Donut", {500, -100})});
  // The sandwich falls onto the character while a note is carried elsewhere: not eaten.
  room.h.press(kt::px(-600, -100));
  // The note stays under the finger for 40 frames while the sandwich falls from y 400; another 30
  // after the release show that letting go does not start a meal either.
  room.h.step(40);
  room.h.release();
  room.h.step(30);
  EXPECT_TRUE(room.object("Sandwich").activeSelf());

  room.carry("Donut", {0, -100}, false);
  PlayerController& p = shop(room);
  EXPECT_EQ(room.component<engine::Animator>("Donut").currentState(), "Eatable3Parts");
  EXPECT_EQ(p.standLips->sprite, p.eating);
  // The donut is still held over the mouth. After 0.3 s the lips are back to normal and one bite
  // sound has played, so holding on does not repeat it. Another 0.75 s makes 1.05 s, just past the
  // 0.99 s after which it disappears.
  room.h.advance(0.3f);
  EXPECT_EQ(p.standLips->sprite, p.normal);
  EXPECT_EQ(room.plays("eat"), 1);
  room.h.advance(0.75f);
  EXPECT_FALSE(room.object("Donut").activeSelf()) << "gone 0.99 s after the first bite";
  EXPECT_EQ(p.sitLips->sprite, p.normal);
  room.h.release();
}

TEST(PlayerController, GlassesLeaveTheFingerForAGlassesSpotAndTheFaceWearsTheirLook) {
  kt::Room room({shopper(), kt::from("Glasses", "GLasses6", {500, 0}, {{"Image", {{"sprite", "glasses_6"}}}}),
                 kt::from("Glasses", "Sunnies", {-500, 0}, {{"Image", {{"sprite", "glasses_2"}}}})});
  room.carry("GLasses6", {0, -60}, false);
  PlayerController& p = shop(room);
  EXPECT_NE(room.carried(), &room.object("GLasses6")) << "the glasses left the finger";
  EXPECT_EQ(p.glassesStand->sprite.name, "glasses_6");
  EXPECT_TRUE(p.glassesStand->enabled() && p.glassesSit->enabled());
  // The spot is one of several, so the test reads the chosen index from the controller instead of
  // expecting a fixed place.
  engine::Vec3 spot = p.glassesPositions[p.randPosForGlasses]->position();
  engine::Vec3 at = room.object("GLasses6").transform().position();
  EXPECT_NEAR(at.x, spot.x, 0.05f);
  EXPECT_FALSE(room.component<engine::BoxCollider2D>("GLasses6").isTrigger());
  room.h.release();
  room.h.step(3);

  // This pair carries the sprite "glasses_2", yet the face keeps "glasses_6": the look is chosen
  // by the object's name, not by its image.
  room.carry("Sunnies", {0, -60});
  EXPECT_NE(room.carried(), &room.object("Sunnies")) << "an unknown pair leaves the finger too";
  EXPECT_EQ(p.glassesStand->sprite.name, "glasses_6") << "an unknown pair keeps the look";
}

TEST(PlayerController, ItSitsAboveAChairAndCarriedAwayFreesIt) {
  kt::Room room({kt::area("Chair", "Chair", {0, -300}, {220, 120}), shopper("Shopper", {-500, -100})});
  room.carry("Shopper", {0, -300});
  PlayerController& p = shop(room);
  ASSERT_TRUE(p.tempChair);
  EXPECT_EQ(p.tempChair.get(), &room.object("Chair"));
  EXPECT_FALSE(room.component<engine::BoxCollider2D>("Chair").enabled());
  // 0.7 world units are about 76 canvas units above the chair's own position.
  EXPECT_NEAR(room.object("Shopper").transform().position().y, room.object("Chair").transform().position().y + 0.7f,
              1e-3f);
  EXPECT_TRUE(bodyOf(room, "Shopper", 1).activeSelf());
  EXPECT_FALSE(bodyOf(room, "Shopper", 0).activeSelf());

  room.carry("Shopper", {500, -100});
  EXPECT_TRUE(room.component<engine::BoxCollider2D>("Chair").enabled()) << "the chair can be used again";
  EXPECT_TRUE(bodyOf(room, "Shopper", 0).activeSelf());
  EXPECT_FALSE(p.tempChair);
}

TEST(PlayerController, BackInItsPanelGroupItLinesUpAndPlaysAgainWhenTakenOut) {
  struct Group {
    const char* name;
    int minX, maxX;
    float y;
  };
  // The limits are local to the group. The shopper is the same each time, so the row it lands on
  // depends on the group's name: Baby stands at y 350 and its row is -26, which puts the shopper
  // at canvas y 324.
  for (const Group& g :
       {Group{"Baby", -350, 328, -26}, Group{"Adults", -386, 320, 0}, Group{"Parents", -396, 409, 36}}) {
    kt::Json group = {{"name", g.name},
                      {"pos", kt::point({0, 350})},
                      {"children", {kt::area("PanelArea", "CharacterPanel", {0, 0}, {1000, 300})}}};
    kt::Room room({shopper("Shopper", {-400, -200}), kt::area("Chair", "Chair", {400, -300}, {220, 120}), group});
    room.carry("Shopper", {0, 350}, false);
    PlayerController& p = shop(room);
    engine::Transform& t = room.object("Shopper").transform();
    ASSERT_EQ(t.parent(), &room.object(g.name).transform()) << g.name;
    EXPECT_TRUE(p.inPanel);
    // The panel takes the character out of the finger by itself; the finger is still down here.
    EXPECT_EQ(room.carried(), nullptr);
    EXPECT_GE(t.localPosition().x, g.minX) << g.name;
    EXPECT_LE(t.localPosition().x, g.maxX) << g.name;
    EXPECT_NEAR(t.localPosition().y, g.y, 1e-3) << g.name;
    EXPECT_TRUE(bodyOf(room, "Shopper", 0).activeSelf());
    room.h.release();
    room.h.step(3);

    // The chair takes it only if leaving the panel has made it react to the scene again.
    room.carry("Shopper", {400, -300});
    EXPECT_FALSE(p.inPanel) << g.name << ": taken out of the panel it plays again";
    EXPECT_TRUE(p.tempChair) << g.name;
  }
}
