/*
 * Checks how clothes change by carrying a garment to a character and letting go. Tests for
 * PlayerDress and PlayerDressController build a small room from JSON, move a garment with the
 * finger, then compare the sprites on the body with the folded garments left in the item
 * container. What was worn has to come back as a folded item that still knows its looks, so it can
 * be put on again. The helpers at the top find those folded items by tag and reach the character
 * named Mom.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/PlayerDress.h"
#include "characters/PlayerDressController.h"
#include "characters/WendlowCharacters.h"
#include "engine/ui/Image.h"
#include "tests/characters/CharacterKindsFixture.h"

namespace kt = kindtest;
using engine::GameObject;
using engine::Vec2;

namespace {

// A woman of the washroom kind in separate clothes (the template's red shirt and blue legs).
kt::Json woman(bool onePiece) {
  kt::Json set = {{"FaceArea", {{"BoxCollider2D", {{"isTrigger", false}}}}}};
  // The separate parts are switched off but no sprite is set for them, so they keep the template's
  // looks underneath. The shirt-over-one-piece test depends on this when it expects char_legs_blue
  // to return.
  if (onePiece) {
    set["Shirt"] = {{"Image", {{"enabled", false}}}};
    set["Legs"] = {{"Image", {{"enabled", false}}}};
    set["Dress"] = {{"Image", {{"enabled", true}, {"sprite", "char_dress_purple"}}}};
  }
  // These sprite names are read back later from the folded one-piece: char_dress_purple as its
  // simple worn look, char_dress_purple_sit_hold as its sitting and holding look,
  // garment_purple_fold as its image. Changing one here means changing that test.
  return kt::freeCharacter("DressUpCharacter", "WendlowCharacters", "Mom", {0, -100},
                           {{"tag", "Female"},
                            {"WendlowCharacters",
                             {{"isFemale", true},
                              {"normalFrog", "char_dress_purple"},
                              {"normalFrogHolding", "char_dress_purple_hold"},
                              {"sittingFrog", "char_dress_purple_sit"},
                              {"sittingFrogHolding", "char_dress_purple_sit_hold"},
                              {"myFoldingFrog", "garment_purple_fold"}}},
                            {"set", set}});
}

// The folded garments lying in the item container, with their tags.
std::vector<GameObject*> folded(kt::Room& room, const std::string& tag) {
  // Looks only at direct children of Items and skips inactive ones, so a garment hidden by being
  // put on is not counted. A garment that was merely dropped is counted like a folded copy. The
  // pointers don't own the objects.
  std::vector<GameObject*> out;
  for (engine::Transform* t : room.object("Items").transform().children())
    if (t->gameObject().activeSelf() && t->gameObject().tag == tag && t->gameObject().getComponent<PlayerDress>())
      out.push_back(&t->gameObject());
  return out;
}

WendlowCharacters& mom(kt::Room& room) { return room.component<WendlowCharacters>("Mom"); }
// Dereferences without a check, so pass only objects known to have a PlayerDress; those returned
// by folded() do.
PlayerDress& garment(GameObject& go) { return *go.getComponent<PlayerDress>(); }

}  // namespace

TEST(PlayerDress, EachKindOfCharacterWearsItsOwnGarments) {
  struct Case {
    const char* character;
    const char* garment;
    bool fits;
  };
  // Plain and prefixed tags differ by wearer: a Female accepts "Shirt" as well as "FemaleShirt",
  // while a Boy refuses the plain "Shirt". The one-piece tag "Frog" fits the Female but neither
  // the Male nor the Girl, and the Dog row shows a wearer refused a plain shirt.
  const Case cases[] = {
      {"Male", "MaleShirt", true}, {"Male", "Pant", true},          {"Male", "FemalePant", false},
      {"Male", "Frog", false},     {"Female", "FemaleShirt", true}, {"Female", "Frog", true},
      {"Female", "Shirt", true},   {"Female", "MalePant", false},   {"Boy", "BoyPant", true},
      {"Boy", "Shirt", false},     {"Boy", "GirlShirt", false},     {"Girl", "GirlPant", true},
      {"Girl", "Frog", false},     {"Girl", "BoyShirt", false},     {"Dog", "Shirt", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlayerDress::fits(c.character, c.garment), c.fits) << c.character << " " << c.garment;
}

TEST(PlayerDress, AGarmentOfTheWrongKindOnlyFoldsAgainAtHalfSize) {
  kt::Room room({woman(false), kt::from("GarmentMalePant", "MalePant", {500, -100})});
  // The last argument keeps the finger down, so the worn look can be read before the release folds
  // the garment again.
  room.carry("MalePant", {0, -100}, false);
  EXPECT_EQ(room.component<engine::Image>("MalePant").sprite.name, "garment_malepant_grey_wear")
      << "worn look while carried";
  room.h.release();
  room.h.step(3);
  GameObject& pant = room.object("MalePant");
  EXPECT_TRUE(pant.activeSelf());
  EXPECT_EQ(room.component<engine::Image>("MalePant").sprite.name, "garment_malepant_grey_fold");
  EXPECT_FLOAT_EQ(pant.transform().localScale().x, 0.5f);
  EXPECT_EQ(mom(room).pant->sprite.name, "char_legs_blue");
  EXPECT_FALSE(mom(room).changeMyDress);
  // The dropped pant is itself active and tagged MalePant, so it accounts for the one hit; a copy
  // would make it two.
  EXPECT_TRUE(folded(room, "MalePant").size() == 1) << "no folded copy was made";
}

TEST(PlayerDress, AShirtOverAOnePieceFoldsTheOnePieceAndBringsBackThePantAsItWas) {
  kt::Room room({woman(true), kt::from("GarmentFemaleShirt", "FemaleShirt", {500, -100})});
  room.carry("FemaleShirt", {0, -100});
  WendlowCharacters& w = mom(room);
  EXPECT_FALSE(room.object("FemaleShirt").activeSelf());
  // The one-piece and the separate parts exclude each other: putting on a shirt has to hide the
  // one-piece and show both halves, although only the shirt was carried.
  EXPECT_FALSE(w.frog->enabled());
  EXPECT_TRUE(w.pant->enabled() && w.shirt->enabled());
  EXPECT_EQ(w.pant->sprite.name, "char_legs_blue") << "the pant comes back with its earlier look";
  EXPECT_EQ(w.shirt->sprite.name, "garment_femaleshirt_lilac_wear");
  // The body also takes over the garment's folded look, so the character holds both the worn and
  // the folded sprite of its new shirt.
  EXPECT_EQ(w.myFoldingShirt.name, "garment_femaleshirt_lilac_fold");

  auto frogs = folded(room, "Frog");
  // Asserted rather than expected, because the next line indexes the first element.
  ASSERT_EQ(frogs.size(), 1u);
  PlayerDress& onePiece = garment(*frogs[0]);
  EXPECT_TRUE(onePiece.isFrog);
  EXPECT_EQ(onePiece.newWearSimple.name, "char_dress_purple");
  EXPECT_EQ(onePiece.newFrogSitHolding.name, "char_dress_purple_sit_hold");
  EXPECT_EQ(frogs[0]->getComponent<engine::Image>()->sprite.name, "garment_purple_fold");
  EXPECT_FLOAT_EQ(frogs[0]->transform().localScale().x, 0.5f);
}

TEST(PlayerDress, AOnePieceOverSeparateClothesLeavesTwoLinkedHalvesAndEitherBringsBackBoth) {
  kt::Room room({woman(false), kt::from("GarmentFrog", "Frog", {500, -100})});
  room.carry("Frog", {0, -100});
  WendlowCharacters& w = mom(room);
  EXPECT_TRUE(w.frog->enabled());
  EXPECT_FALSE(w.pant->enabled() || w.shirt->enabled());
  EXPECT_EQ(w.frog->sprite.name, "garment_frog_yellow_wear");
  // The halves are tagged by the wearer's kind, so a Female leaves FemaleShirt and FemalePant.
  auto shirts = folded(room, "FemaleShirt"), pants = folded(room, "FemalePant");
  ASSERT_EQ(shirts.size(), 1u);
  ASSERT_EQ(pants.size(), 1u);
  // The link must run both ways, since either half may be the one carried back to the character.
  EXPECT_EQ(garment(*shirts[0]).mySibling.get(), pants[0]);
  EXPECT_EQ(garment(*pants[0]).mySibling.get(), shirts[0]);
  // Each half keeps the look it had on the body; these two sprites are what the second change
  // below has to restore.
  EXPECT_EQ(garment(*shirts[0]).newWearSimple.name, "char_shirt_red");
  EXPECT_EQ(garment(*pants[0]).newWearSimple.name, "char_legs_blue");

  // The child moves the folded shirt away and puts it back on: the pant half goes too.
  shirts[0]->name = "OldShirt";
  // Distinct names let carry() and object() find exactly these two halves from here on.
  pants[0]->name = "OldPant";
  room.h.step(30);
  room.carry("OldShirt", {0, -100});
  EXPECT_FALSE(room.object("OldShirt").activeSelf());
  EXPECT_FALSE(room.object("OldPant").activeSelf()) << "the other half leaves the scene";
  EXPECT_TRUE(w.pant->enabled() && w.shirt->enabled());
  EXPECT_FALSE(w.frog->enabled());
  EXPECT_EQ(w.shirt->sprite.name, "char_shirt_red");
  EXPECT_EQ(w.pant->sprite.name, "char_legs_blue");
  // The one-piece taken off now lies folded in its turn. Its worn look is the yellow one that came
  // with the carried garment, so looks survive a full round of changes.
  ASSERT_EQ(folded(room, "Frog").size(), 1u);
  EXPECT_EQ(garment(*folded(room, "Frog")[0]).newWearSimple.name, "garment_frog_yellow_wear");
}

TEST(PlayerDressController, AFoldedDressLetGoOverTheCharacterIsPutOnByItsName) {
  struct Case {
    const char* character;
    const char* dress;
    const char* stand;
    const char* sit;
    const char* foldedAway;  // the name of the folded copy of what was worn
  };
  // The last column follows from the start outfit: the girl gives back Dress5 and the boy Dress1.
  // In the last row the boy puts on the dress he already wears and a folded Dress1 is still left
  // behind.
  const Case cases[] = {{"SittingGirl", "Dress10", "dress10", "dress10_sit", "Dress5"},
                        {"SittingGirl", "Dress8", "dress8", "dress8_sit", "Dress5"},
                        {"SittingBoy", "Dress3", "dress3", "dress3_sit", "Dress1"},
                        {"SittingBoy", "Dress1", "dress1", "dress1_sit", "Dress1"}};
  for (const Case& c : cases) {
    // Skips the five letters of "Dress" to get the number: "Dress10" + 5 is "10", which gives the
    // template name "FoldedDress10".
    std::string dress = std::string("FoldedDress") + (c.dress + 5);
    kt::Room room({kt::freeCharacter(c.character, "PlayerSittingController", "Kid", {0, -100}),
                   kt::from(dress, c.dress, {500, -100})});
    room.carry(c.dress, {0, -100});
    PlayerDressController& d = room.component<PlayerDressController>("Kid");
    EXPECT_FALSE(room.object(c.dress).activeSelf()) << c.dress;
    EXPECT_EQ(d.standDress->sprite.name, c.stand) << c.dress;
    EXPECT_EQ(d.sitDress->sprite.name, c.sit) << c.dress;
    ASSERT_TRUE(d.tempDress) << c.dress;
    EXPECT_EQ(d.tempDress->name, c.foldedAway) << c.dress;
    EXPECT_EQ(d.tempDress->transform().parent(), &room.object("Items").transform());
    // Positions here are in world units, so the folded dress must lie more than one world unit to
    // the right of the character.
    EXPECT_GT(d.tempDress->transform().position().x, room.object("Kid").transform().position().x + 1)
        << "beside the character, where the finger reaches it";
  }
}

TEST(PlayerDressController, ADressOfTheOtherKindStaysWhereItWasLetGo) {
  kt::Room room({kt::freeCharacter("SittingBoy", "PlayerSittingController", "Kid", {0, -100}),
                 kt::from("FoldedDress7", "Dress7", {500, -100})});
  room.carry("Dress7", {0, -100});
  EXPECT_TRUE(room.object("Dress7").activeSelf());
  // Dress7 is not for the boy, so he still wears his first dress and the refused one stays
  // visible.
  EXPECT_EQ(room.component<PlayerDressController>("Kid").standDress->sprite.name, "dress1");

  // Bound in a scene file, the dress form hides any dress it is given.
  room.component<PlayerDressController>("Kid").changeDress(&room.object("Dress7"));
  // Called directly, changeDress hides the dress even though it is not worn, unlike letting go of
  // it above, which leaves it in the scene.
  EXPECT_FALSE(room.object("Dress7").activeSelf());
  EXPECT_EQ(room.component<PlayerDressController>("Kid").standDress->sprite.name, "dress1");
}

TEST(PlayerDressController, BesideTheScreensEdgeTheFoldedDressAppearsOnTheOtherSide) {
  kt::Room room({kt::freeCharacter("SittingBoy", "PlayerSittingController", "Kid", {880, -100}),
                 kt::from("FoldedDress2", "Dress2", {0, -100})});
  room.carry("Dress2", {880, -100});
  GameObject& dress = *room.component<PlayerDressController>("Kid").tempDress;
  // At x 880 the folded dress goes to the left instead of the right, 300 canvas units away: 880 -
  // 300 = 580, within 1.
  EXPECT_NEAR(room.canvasOf(dress.name).x, 880 - 300, 1);
}
