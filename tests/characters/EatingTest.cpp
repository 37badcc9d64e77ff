/*
 * Checks what happens when food, drinks and wearable looks are carried to a character's face. Most
 * tests carry an item to the face, sometimes with the finger kept down, then advance time and read
 * the mouth sprite, the sound counts and the item's own state. WendlowEating shows one look at a
 * time for mask and glasses and gives the replaced one back as an item, while
 * PlayerEatingController wears them together on a standing and a sitting body. DrinkingCup is
 * tested both alone and through the mouth.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/DrinkingCup.h"
#include "characters/PlayerEatingController.h"
#include "characters/WendlowEating.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "play/SoundManager.h"
#include "tests/characters/CharacterKindsFixture.h"

namespace kt = kindtest;
using engine::GameObject;
using engine::Vec2;

namespace {

// A washroom-kind character whose face (canvas (0, 0)) eats and wears looks.
kt::Json eater() {
  // The character stands at y -80 so that its face lies at (0, 0), which is why the tests carry
  // items to the origin.
  return kt::freeCharacter("DressUpCharacter", "WendlowCharacters", "Boy", {0, -80},
                           {{"set", {{"FaceArea", {{"BoxCollider2D", {{"isTrigger", false}}}}}}}});
}

kt::Json food(const std::string& templateName, const std::string& name, Vec2 at,
              const kt::Json& extra = kt::Json::object()) {
  return kt::from(templateName, name, at, extra);
}

WendlowEating& face(kt::Room& room) { return room.component<WendlowEating>("FaceArea"); }
// Returns a reference into the live image, so each call reads the sprite of that moment; it must
// not outlive the room.
const std::string& mouth(kt::Room& room) { return face(room).standLips->sprite.name; }

// Carries `name` to the face and keeps the finger down.
void hold(kt::Room& room, const std::string& name) { room.carry(name, {0, 0}, false); }

// Reads the current sound manager without a null check, so it can be asked only while one exists.
bool soundStopped() { return !SoundManager::current()->controller->isPlaying(); }

}  // namespace

TEST(WendlowEating, FoodIsEatenOnlyWhileTheChildCarriesFood) {
  kt::Room room({eater(), food("Food", "Apple", {600, 0}), food("ShopItem", "Cash1", {-600, 0})});
  // Something else carried to the face with the apple lying there, then the face carried
  // to the apple: the apple touches the mouth but is not what the finger holds.
  room.carry("Cash1", {0, 0});
  // Moving the character to (600, -80) brings its face to (600, 0), right where the apple lies.
  // The finger holds the boy, not the food, so nothing may be eaten.
  room.carry("Boy", {600, -80}, false);
  EXPECT_FALSE(room.component<engine::Animator>("Apple").enabled());
  EXPECT_EQ(mouth(room), "kid_mouth");
  EXPECT_FALSE(face(room).chewing());
  EXPECT_EQ(room.plays("eat"), 0);
  room.h.release();
}

TEST(WendlowEating, FoodHeldToTheMouthIsChewedInTheSequenceAndBitten) {
  kt::Room room({eater(), food("Food", "Apple", {600, 0})});
  hold(room, "Apple");
  ASSERT_TRUE(face(room).chewing());
  EXPECT_TRUE(room.component<engine::Animator>("Apple").enabled()) << "the bites play";
  // The first eating sound comes with the start of the chewing, before any time is advanced.
  EXPECT_EQ(room.plays("eat"), 1);
  struct Step {
    float at;  // seconds since the chewing began
    const char* mouth;
    int eats;
  };
  // The sample times lie between the mouth's changes, not on them. The mouth alternates between
  // chewing and resting, and the sound plays a second time somewhere between 0.1 and 0.3 s, then
  // no more.
  const Step steps[] = {{0.1f, "kid_mouth_chew", 1}, {0.3f, "kid_mouth", 2},       {0.5f, "kid_mouth_chew", 2},
                        {0.7f, "kid_mouth", 2},      {0.85f, "kid_mouth_chew", 2}, {0.95f, "kid_mouth", 2}};
  float elapsed = 0;
  for (const Step& s : steps) {
    // The table holds absolute times, so only the difference is advanced: from 0.1 to 0.3 that is
    // 0.2 s.
    room.h.advance(s.at - elapsed);
    elapsed = s.at;
    EXPECT_EQ(mouth(room), s.mouth) << s.at;
    EXPECT_EQ(room.plays("eat"), s.eats) << s.at;
  }
  EXPECT_FALSE(face(room).chewing()) << "the chewing is over after 0.9 s";
  // The mouth finishes before the food does: the apple is looked for again about 1.95 s after the
  // start, when its bites have run out and it has left the world.
  room.h.advance(1.0f);
  EXPECT_EQ(room.h.world().find("Apple"), nullptr) << "the last bite ends the apple";
  room.h.release();
}

TEST(WendlowEating, FoodCarriedAwayStopsTheChewingAtOnceAndNewFoodStartsItAgain) {
  // The cookie lies at the mouth from the beginning, but its collider is off, so it touches
  // nothing until the test switches it on.
  kt::Room room({eater(), food("Food", "Apple", {600, 0}),
                 food("Food", "Cookie", {0, 0},
                      {{"BoxCollider2D", {{"enabled", false}, {"isTrigger", true}}},
                       {"Image", {{"sprite", "food_cookie"}}},
                       {"Animator", {{"controller", "food_cookie"}}}})});
  hold(room, "Apple");
  // At 0.3 s the mouth is at rest, so a restart shows at once as a change to the chewing sprite.
  room.h.advance(0.3f);
  ASSERT_EQ(mouth(room), "kid_mouth");
  // A cookie comes to the mouth while the apple is held there: the routine starts over.
  room.component<engine::BoxCollider2D>("Cookie").setEnabled(true);
  room.h.step(2);
  EXPECT_EQ(mouth(room), "kid_mouth_chew");
  // In a sequence begun anew, 0.15 s still falls into the first chewing phase; the timed test
  // above sees rest only by 0.3 s.
  room.h.advance(0.15f);
  EXPECT_EQ(mouth(room), "kid_mouth_chew") << "from its first step";

  // The finger still holds the apple, so moving it takes the food off the face. That has to stop
  // mouth, bites and sound together.
  room.h.move(kt::px(600, 300));
  room.h.step(2);
  EXPECT_FALSE(face(room).chewing());
  EXPECT_EQ(mouth(room), "kid_mouth");
  EXPECT_FALSE(room.component<engine::Animator>("Apple").enabled()) << "the bites pause";
  EXPECT_TRUE(soundStopped());
  room.h.release();
}

TEST(WendlowEating, DrinksEmptyTheirCupAndFriesEndReadyForTheBin) {
  kt::Room room({eater(),
                 food("Drink", "Milk", {600, 0},
                      {{"Image", {{"sprite", "drink_milk"}}},
                       {"CoffeeCups_WaterGlass", {{"full", "drink_milk"}, {"empty", "drink_milk_empty"}}}}),
                 food("FoodFries", "Fries", {-600, 0})});
  room.carry("Milk", {0, 0}, false);
  room.h.move(kt::px(400, 200));  // let go away from the character, which it would push
  room.h.release();
  // The drink is taken as soon as the cup is held to the mouth, and the cup stays in the room with
  // its empty look.
  EXPECT_EQ(room.plays("drink"), 1);
  EXPECT_EQ(room.component<engine::Image>("Milk").sprite.name, "drink_milk_empty");

  hold(room, "Fries");
  // Unlike the apple, the fries are not removed when eaten up: they change to their empty sprite
  // and get the tag BinItem.
  room.h.advance(1.6f);
  EXPECT_EQ(room.object("Fries").tag, "BinItem");
  EXPECT_EQ(room.component<engine::Image>("Fries").sprite.name, "food_fries_empty");
  room.h.release();
}

TEST(DrinkingCup, OneFillsTwoEmptiesAnythingElseKeepsTheLook) {
  kt::Room room(kt::Json::array({food("Drink", "Juice", {0, 0})}));
  auto& cup = room.component<DrinkingCup>("Juice");
  auto& look = room.component<engine::Image>("Juice");
  // One cup goes through the whole list, so the order matters. Index 3 comes after 2 and must
  // leave the cup empty, 0 comes after 1 and must leave it full; with another order these two
  // could pass by chance.
  for (auto [index, sprite] : {std::pair{2, "drink_juice_empty"},
                               {3, "drink_juice_empty"},
                               {1, "drink_juice"},
                               {0, "drink_juice"},
                               {2, "drink_juice_empty"}}) {
    cup.changeSprite(index);
    EXPECT_EQ(look.sprite.name, sprite) << index;
  }
  EXPECT_FLOAT_EQ(room.object("Juice").transform().size().x, 90) << "sized to the sprite";
}

TEST(WendlowEating, AWornLookIsGivenBackAsAnItemOfItsKindWhenAnotherTakesItsPlace) {
  kt::Room room({eater(), food("Mask", "HeroMask", {600, 0}), food("Glasses", "GLasses3", {-600, 0}),
                 food("Hat", "Crown", {600, 300}),
                 food("Hat", "Cap", {-600, 300}, {{"Image", {{"sprite", "hat_cap"}}}})});
  WendlowEating& f = face(room);
  room.carry("HeroMask", {0, 0});
  EXPECT_TRUE(f.maskStand->enabled());
  EXPECT_EQ(room.h.world().find("HeroMask"), nullptr) << "the mask itself is gone; its look stays";

  room.carry("GLasses3", {0, 0}, false);  // the finger goes on to pick the character up
  // Should the glasses have left the world, find() gives null, and the check then passes only if
  // the finger holds something else, here the character.
  EXPECT_NE(room.carried(), room.h.world().find("GLasses3")) << "the glasses left the finger";
  room.h.release();
  room.h.step(2);
  EXPECT_TRUE(f.glassesStand->enabled());
  EXPECT_FALSE(f.maskStand->enabled());
  // A look that is replaced becomes a new item with the tag of its kind and the sprite that was
  // worn. The handle is checked before it is dereferenced.
  ASSERT_TRUE(f.lastGivenBack);
  EXPECT_EQ(f.lastGivenBack->tag, "Mask");
  EXPECT_EQ(f.lastGivenBack->name, "abc");
  EXPECT_EQ(f.lastGivenBack->getComponent<engine::Image>()->sprite.name, "mask_hero");
  GameObject* mask = f.lastGivenBack.get();
  // Items given back are all called "abc" in these checks, so this one gets its own name for
  // carry() to find it by.
  mask->name = "GivenMask";

  // The mask put back on gives the glasses back, as glasses.
  room.h.step(60);
  // The finger picked the character up earlier and may have moved it, so the face's present place
  // is asked for instead of using (0, 0).
  room.carry("GivenMask", room.canvasOf("FaceArea"));
  EXPECT_TRUE(f.maskStand->enabled());
  EXPECT_FALSE(f.glassesStand->enabled());
  ASSERT_TRUE(f.lastGivenBack);
  EXPECT_EQ(f.lastGivenBack->tag, "Glasses");
  EXPECT_EQ(f.lastGivenBack->getComponent<engine::Image>()->sprite.name, "glasses_1") << "the glasses' own look";

  room.carry("Crown", room.canvasOf("FaceArea"));
  // A hat over a hat follows the same rule as mask and glasses: the cap is shown and the crown
  // comes back, tagged "Hats".
  room.carry("Cap", room.canvasOf("FaceArea"));
  EXPECT_EQ(f.hatStand->sprite.name, "hat_cap");
  ASSERT_TRUE(f.lastGivenBack);
  EXPECT_EQ(f.lastGivenBack->tag, "Hats");
  EXPECT_EQ(f.lastGivenBack->getComponent<engine::Image>()->sprite.name, "hat_crown");
}

TEST(PlayerEatingController, TheSeatsKindWearsGlassesHatAndMaskTogetherOnBothBodiesAndChewsWithBoth) {
  kt::Room room({kt::freeCharacter("SittingCharacter", "PlayerSittingController", "Grandpa", {0, -90}),
                 food("Glasses", "GLasses2", {-600, 0}, {{"Image", {{"sprite", "glasses_2"}}}}),
                 food("Hat", "TopHat", {600, 0}, {{"Image", {{"sprite", "hat_top"}}}}),
                 food("Mask", "HeroMask", {-600, 300}), food("Food", "Apple", {600, 300})});
  auto& f = room.component<PlayerEatingController>("Face");
  room.carry("GLasses2", {0, 0});
  room.carry("TopHat", {0, 0});
  room.carry("HeroMask", {0, 0});
  // Each look exists twice, for the sitting and the standing body, and all six must be on at once.
  // The &* turns each reference field into a plain pointer for the list.
  for (engine::Image* look : {&*f.glassesSit, &*f.glassesStand, &*f.hatSit, &*f.hatStand, &*f.maskSit, &*f.maskStand})
    EXPECT_TRUE(look->enabled()) << look->gameObject().path();
  EXPECT_EQ(f.glassesSit->sprite.name, "glasses_2");
  EXPECT_EQ(f.hatStand->sprite.name, "hat_top");
  // "abc" is the name that given-back items carry in the WendlowEating test, so its absence shows
  // that no item was handed out.
  for (const char* gone : {"GLasses2", "TopHat", "HeroMask", "abc"})
    EXPECT_EQ(room.h.world().find(gone), nullptr) << gone << ": nothing is given back";

  hold(room, "Apple");
  EXPECT_EQ(f.standLips->sprite.name, "kid_mouth_chew");
  EXPECT_EQ(f.sitLips->sprite.name, "kid_mouth_chew");
  room.h.release();
}

TEST(PlayerItems, PressingAWornLookLeavesACopyInItsPlaceOnTheBody) {
  kt::Json glasses = {{"name", "Glasses"},
                      {"pos", kt::point({0, 20})},
                      {"size", kt::point({120, 110})},
                      {"Image", {{"sprite", "glasses_3"}}},
                      {"BoxCollider2D", {{"size", kt::point({120, 110})}}},
                      {"PlayerItems", kt::Json::object()}};
  // The face is built by hand instead of from a template, so the order of Body's children is
  // known: Lips 0, Glasses 1, SitGlasses 2.
  kt::Json face = {
      {"name", "Face"},
      {"pos", kt::point({300, 0})},
      {"PlayerEatingController",
       {{"GlassesStand", "./Body/Glasses"}, {"GlassesSit", "./Body/SitGlasses"}, {"StandLips", "./Body/Lips"}}},
      {"children",
       {{{"name", "Body"},
         {"children",
          {{{"name", "Lips"}, {"Image", kt::Json::object()}},
           glasses,
           {{"name", "SitGlasses"}, {"Image", {{"sprite", "glasses_3"}}}}}}}}}};
  kt::Room room(kt::Json::array({face}));
  // The face is at (300, 0) and the glasses at (0, 20) within it, so this point hits the glasses.
  room.h.press(kt::px(300, 20));
  engine::Transform& body = room.object("Body").transform();
  // Three children were built; the copy makes four, which means the pressed glasses are still
  // under Body as well.
  ASSERT_EQ(body.childCount(), 4u);
  GameObject& copy = body.child(1)->gameObject();
  // SitGlasses has the same sprite, so the sprite check alone could not tell it from the copy.
  EXPECT_NE(&copy, &room.object("Canvas/Items/Face/Body/SitGlasses"));
  EXPECT_TRUE(copy.getComponent<engine::Image>() && copy.getComponent<engine::Image>()->sprite.name == "glasses_3");
  EXPECT_FLOAT_EQ(copy.transform().localPosition().y, 20);
  EXPECT_FALSE(room.object("Canvas/Items/Face/Body/SitGlasses").activeSelf())
      << "the eating face's own looks are hidden";
  EXPECT_TRUE(copy.activeInHierarchy()) << "the copy is shown on the face";
  room.h.release();
}

TEST(WendlowEating, FoodHeldAnywhereOnTheFaceSitsAtTheMouthUntilTakenAway) {
  kt::Room room({eater(), food("Food", "Apple", {600, 0})});
  // The forehead is 90 units above the face's centre. The food has to be drawn from there to the
  // lips while the finger stays where it is.
  room.carry("Apple", {0, 90}, false);  // first touching the face at the forehead
  ASSERT_TRUE(face(room).chewing());
  room.h.step(2);
  engine::Vec3 apple = room.object("Apple").transform().position();
  engine::Vec3 lips = face(room).standLips->transform().position();
  EXPECT_NEAR(apple.x, lips.x, 1e-3);
  EXPECT_NEAR(apple.y, lips.y, 1e-3) << "at the mouth, not on the forehead";
  room.h.move(kt::px(0, 400));
  room.h.step(3);
  // World units again: the apple must be more than 2 above the lips, so it follows the finger and
  // is no longer held at the mouth.
  EXPECT_GT(room.object("Apple").transform().position().y, lips.y + 2) << "taken away, it is on the finger";
  EXPECT_FALSE(face(room).chewing());
  room.h.release();
}

TEST(WendlowEating, AnEmptyCupHeldToTheMouthShowsWhereToFillItInsteadOfBeingDrunk) {
  // The hint starts hidden and its sound does not play on awake, so the single play counted below
  // comes from the hint being shown.
  kt::Json hint = {
      {"name", "TapHint"}, {"active", false}, {"AudioSource", {{"clip", "hint_here"}, {"playOnAwake", false}}}};
  // The cup starts with the sprite that is also its "empty" look, and fillHint gives the path of
  // the object to show.
  kt::Room room(
      {eater(), hint,
       food("Drink", "Cup", {600, 0},
            {{"Image", {{"sprite", "drink_milk_empty"}}},
             {"CoffeeCups_WaterGlass",
              {{"full", "drink_milk"}, {"empty", "drink_milk_empty"}, {"fillHint", "Canvas/Items/TapHint"}}}})});
  room.carry("Cup", {0, 0}, false);
  EXPECT_EQ(room.plays("drink"), 0) << "nothing to drink";
  EXPECT_TRUE(room.object("TapHint").activeSelf());
  EXPECT_EQ(room.plays("hint_here"), 1);
  room.h.release();
  room.h.advance(3.2f);
  EXPECT_FALSE(room.object("TapHint").activeSelf()) << "the hint goes after a while";

  // Index 1 fills the cup, so the same gesture that showed the hint before now plays the drink
  // sound and leaves the cup empty again.
  room.component<DrinkingCup>("Cup").changeSprite(1);
  room.carry("Cup", {0, 0}, false);
  EXPECT_EQ(room.plays("drink"), 1) << "filled, it is drunk";
  EXPECT_EQ(room.component<engine::Image>("Cup").sprite.name, "drink_milk_empty");
  room.h.release();
}
