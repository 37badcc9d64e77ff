// The dressing steps of WendlowCharacters: a garment that fits is put on, and what is taken
// off is described on the folded-garment template and copied beside the character.
#include <stdexcept>

#include "characters/CharacterParts.h"
#include "characters/PlayerDress.h"
#include "characters/WendlowCharacters.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

using engine::GameObject;

namespace {

// Throws for a null object or one without PlayerDress, so callers use the result unchecked. Each
// change method calls it first, before a layer or look is touched.
PlayerDress& garmentOf(GameObject* other) {
  if (!other) throw engine::MissingReference("no garment");
  auto* dress = other->getComponent<PlayerDress>();
  if (!dress) throw std::runtime_error("'" + other->path() + "' is no garment (no PlayerDress)");
  return *dress;
}

engine::Image& folderImage(GameObject& folded) {
  auto* image = folded.getComponent<engine::Image>();
  if (!image) throw std::runtime_error("the folded-garment template '" + folded.path() + "' has no image");
  return *image;
}

}  // namespace

// The template is one object that each change writes over, so what it describes must be copied
// before the next change.
PlayerDress& WendlowCharacters::foldingTemplate() {
  GameObject& folded = *myFoldingDress;
  auto* dress = folded.getComponent<PlayerDress>();
  if (!dress) throw std::runtime_error("the folded-garment template '" + folded.path() + "' has no PlayerDress");
  return *dress;
}

// Copies the template as it stands at this moment: tag, looks and image have to be set before the
// call.
GameObject* WendlowCharacters::foldCopy() { return generatePrefabs(&*myFoldingDress, &transform()); }

// Reads the looks still worn, so it must run before changeFrog stores the new ones. The tag is
// left to the caller: foldWornPart writes "Frog", changeFrog the new garment's tag.
void WendlowCharacters::describeWornFrog(GameObject& folded, PlayerDress& look) {
  look.isFrog = true;
  look.newWearSimple = normalFrog;
  look.newWearHolding = normalFrogHolding;
  look.newFrogSit = sittingFrog;
  look.newFrogSitHolding = sittingFrogHolding;
  look.newDressFolding = myFoldingFrog;
  folderImage(folded).sprite = myFoldingFrog;
}

// Out of the one-piece: the shirt and pant layers come back with the looks they had.
void WendlowCharacters::takeOffFrog() {
  frog->setEnabled(false);
  pant->setEnabled(true);
  shirt->setEnabled(true);
}

void WendlowCharacters::changeDress(GameObject* other) {
  charparts::guarded(gameObject(), "ChangeDress", [&] {
    PlayerDress& garment = garmentOf(other);
    // The tag is searched, not compared: "FemalePant" goes to changePant just as "Pant" does. A
    // tag with neither word is treated as a one-piece.
    if (other->tag.find("Pant") != std::string::npos) changePant(other);
    else if (other->tag.find("Shirt") != std::string::npos) changeShirt(other);
    else changeFrog(other);
    // Siblings are the shirt and pant folded when a one-piece went on. Putting one of them on
    // takes the one-piece off and shows both layers again, so the other folded half must go or it
    // would exist twice.
    if (garment.mySibling) garment.mySibling->setActive(false);
    other->setActive(false);
    changeMyDress = false;
  });
}

// Steps shared by a pant and a shirt change: the template describes what comes off (the
// one-piece, or the part now worn) and is copied beside the character.
GameObject* WendlowCharacters::foldWornPart(const GameObject& garmentObject, const PlayerDress& garment,
                                            const WornPart& part) {
  GameObject& folded = *myFoldingDress;
  PlayerDress& look = foldingTemplate();
  // The new garment's tag would mark the folded part as a one-piece, so the part's own tag is set
  // and tagchanged keeps the branch below from replacing it.
  if (isFemale && garment.isFrog) {
    folded.tag = part.femaleTag;
    tagchanged = true;
  }
  // A worn one-piece is what comes off, whichever part is being put on; the looks in `part` are
  // then not used.
  if (frog && frog->enabled()) {
    folded.tag = "Frog";
    takeOffFrog();
    describeWornFrog(folded, look);
  } else {
    if (part.note) engine::logDebug(part.note);
    // Like replaces like: putting on a "FemalePant" leaves a folded "FemalePant" behind.
    if (!tagchanged) folded.tag = garmentObject.tag;
    // An earlier change may have left the template marked as a one-piece.
    look.isFrog = false;
    look.newWearSimple = part.simple;
    look.newWearHolding = part.holding;
    look.newDressFolding = part.folding;
    folderImage(folded).sprite = part.folding;
  }
  GameObject* copy = foldCopy();
  tagchanged = false;
  return copy;
}

void WendlowCharacters::changePant(GameObject* other) {
  charparts::guarded(gameObject(), "ChangePant", [&] {
    PlayerDress& garment = garmentOf(other);
    // In a pant garment the holding slot carries the sitting look, both here and when it is read
    // back below. The old looks are folded before they are overwritten.
    tempPent = foldWornPart(*other, garment, {"FemalePant", normalPant, sittingPant, myFoldingPant, nullptr});
    // A one-piece brings no pant of its own; the old pant looks stay for the time it comes off.
    if (garment.isFrog) return;
    myFoldingPant = garment.newDressFolding;
    normalPant = garment.newWearSimple;
    sittingPant = garment.newWearHolding;
    pant->sprite = isSitting ? sittingPant : normalPant;
  });
}

void WendlowCharacters::changeShirt(GameObject* other) {
  charparts::guarded(gameObject(), "ChangeShirt", [&] {
    PlayerDress& garment = garmentOf(other);
    tempShirt = foldWornPart(*other, garment, {"FemaleShirt", normalShirts, holdingShirts, myFoldingShirt, "Change"});
    if (garment.isFrog) return;
    myFoldingShirt = garment.newDressFolding;
    normalShirts = garment.newWearSimple;
    holdingShirts = garment.newWearHolding;
    shirt->sprite = holding() ? holdingShirts : normalShirts;
  });
}

void WendlowCharacters::changeFrog(GameObject* other) {
  charparts::guarded(gameObject(), "ChangeFrog", [&] {
    PlayerDress& garment = garmentOf(other);
    // One one-piece for another gives a single folded copy and leaves the hidden shirt and pant
    // alone.
    if (frog->enabled()) {
      GameObject& folded = *myFoldingDress;
      folded.tag = other->tag;
      describeWornFrog(folded, foldingTemplate());
      foldCopy();
    } else {
      changeShirt(other);
      changePant(other);
      // Linked both ways, so changeDress finds the other half whichever is put on first.
      if (tempShirt && tempPent) {
        garmentOf(&*tempShirt).mySibling = &*tempPent;
        garmentOf(&*tempPent).mySibling = &*tempShirt;
      }
    }
    myFoldingFrog = garment.newDressFolding;
    normalFrog = garment.newWearSimple;
    normalFrogHolding = garment.newWearHolding;
    sittingFrog = garment.newFrogSit;
    sittingFrogHolding = garment.newFrogSitHolding;
    bool hold = holding();
    // Posture and hand together choose one of four looks: sitting with an item in the hand shows
    // sittingFrogHolding.
    if (!isSitting) {
      frog->sprite = hold ? normalFrogHolding : normalFrog;
      engine::logDebug(hold ? "Holding" : "Standing");
    } else {
      frog->sprite = hold ? sittingFrogHolding : sittingFrog;
      engine::logDebug(hold ? "Sitting & Holding" : "Sitting");
    }
    frog->setEnabled(true);
    // The layers are only hidden; their sprites stay as they are, which takeOffFrog relies on.
    pant->setEnabled(false);
    shirt->setEnabled(false);
  });
}

void WendlowCharacters::reflectDressing(engine::TypeInfo<WendlowCharacters>& t) {
  using W = WendlowCharacters;
  t.field("myFoldingDress", &W::myFoldingDress)
      .field("myFoldingShirt", &W::myFoldingShirt)
      .field("myFoldingPant", &W::myFoldingPant)
      .field("myFoldingFrog", &W::myFoldingFrog)
      .field("changeMyDress", &W::changeMyDress)
      .method("ChangeDress", &W::changeDress)
      .method("ChangePant", &W::changePant)
      .method("ChangeShirt", &W::changeShirt)
      .method("ChangeFrog", &W::changeFrog);
}
