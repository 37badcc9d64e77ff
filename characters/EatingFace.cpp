/*
 * Reacts to things that touch a face's trigger area, sorted by tag: food is chewed, drinks are
 * drunk, and glasses, hats and masks are worn. Contact starting leads to eat, drink or wear, and
 * food leaving undoes what eat began. Between the two, lateUpdate keeps the bitten food at the
 * lips. The drag controller found in start tells what is carried, and derived classes supply the
 * mouth, the panel check and the wearing.
 */
#include "characters/EatingFace.h"

#include "characters/AreaBounds.h"
#include "characters/CharacterParts.h"
#include "characters/DragController.h"
#include "characters/DrinkingCup.h"
#include "characters/ItemSpawner.h"
#include "engine/anim/Animator.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

using engine::GameObject;

namespace {
constexpr int kEatSoundNumber = 14;
constexpr int kDrinkSoundNumber = 15;
}  // namespace

void EatingFace::start() {
  tmpDrag = engine::world().findObjectOfType<DragController>();
  tmpDrag.setFieldName("TmpDrag");
}

void EatingFace::lateUpdate() {
  if (tmpDrag && standLips) tmpDrag->forEachCarried([this](GameObject& food) { holdAtMouth(food); });
}

// An enabled animator is the sign that food is being bitten: eat switches it on and onTriggerExit
// switches it off, which also ends the pull towards the lips.
void EatingFace::holdAtMouth(GameObject& food) {
  if (food.tag != "CanEat") return;
  auto* bites = food.getComponent<engine::Animator>();
  auto* face = gameObject().getComponent<engine::BoxCollider2D>();
  auto* foodArea = food.getComponent<engine::BoxCollider2D>();
  if (!bites || !bites->enabled() || !face || !foodArea) return;
  // Held off the face, it stays on the finger: the contact ends at the next physics step.
  if (!AreaBounds::of(*foodArea).overlaps(AreaBounds::of(*face))) return;
  engine::Vec3 mouth = standLips->transform().position(), at = food.transform().position();
  // Only x and y go to the lips; the food keeps its own z and so its depth.
  food.transform().setPosition({mouth.x, mouth.y, at.z});
}

GameObject* EatingFace::held(GameObject& toucher) const { return charparts::carried(tmpDrag, toucher); }

void EatingFace::onTriggerEnter(engine::BoxCollider2D& other) {
  GameObject& go = other.gameObject();
  if (go.destroyRequested()) return;
  GameObject* carried = held(go);
  GameObject* owner = transform().parent() ? &transform().parent()->gameObject() : nullptr;
  // The face's parent is its character: while that character is itself being carried, it puts on
  // nothing it brushes against.
  bool wearable = carried != owner;
  // The checks run one after another and each reads the tag afresh, because wearing an item can
  // change its tag before a later check. Each body goes through react, so a derived class can wrap
  // it.
  react("food", [&] {
    if (go.tag == "CanEat" && !ownerInPanel() && carried && carried->tag == "CanEat") eat(go);
  });
  react("drink", [&] {
    if (go.tag == "Drink" && !ownerInPanel() && carried && carried->tag == "Drink") drink(go);
  });
  react("glasses", [&] {
    if (go.tag != "Glasses" || ownerInPanel() || !wearable) return;
    note("GlassesCollide");
    wear(go, &EatingFace::glassesActivate);
  });
  react("hat", [&] {
    if (go.tag == "Hats" && !ownerInPanel() && wearable) wear(go, &EatingFace::hatsActivate);
  });
  react("mask", [&] {
    if (go.tag != "Mask" || ownerInPanel() || !wearable) return;
    note("MaskCollide");
    wear(go, &EatingFace::maskActivate);
  });
}

void EatingFace::onTriggerExit(engine::BoxCollider2D& other) {
  GameObject& food = other.gameObject();
  GameObject* carried = held(food);
  if (food.tag != "CanEat" || ownerInPanel() || !carried || carried == &gameObject() || carried->tag != "CanEat")
    return;
  react("food leaving", [&] {
    if (auto* bites = food.getComponent<engine::Animator>()) bites->setEnabled(false);
    stopRoutine(chewing_);
    // The stopped routine can no longer close the mouth, so that is done here.
    setMouth(normal);
    charparts::stopSound();
  });
}

void EatingFace::eat(GameObject& food) {
  charparts::playObjectSound(kEatSoundNumber);
  auto* bites = food.getComponent<engine::Animator>();
  if (!bites) throw std::runtime_error("the food '" + food.path() + "' has no animator");
  bites->setEnabled(true);
  // Ends an earlier chew first, so that two routines never drive the mouth together.
  stopRoutine(chewing_);
  chewing_ = startRoutine(eatingAnim());
}

// There is nothing to drink in an empty cup: it shows where to fill it instead.
void EatingFace::drink(GameObject& cup) {
  auto* glass = cup.getComponent<DrinkingCup>();
  if (glass && glass->isEmpty()) return glass->showFillHint();
  charparts::playObjectSound(kDrinkSoundNumber);
  // Leaves the cup empty, so the next sip shows the hint. A drink without a DrinkingCup only makes
  // the sound.
  if (glass) glass->changeSprite(2);
}

void EatingFace::wear(GameObject& item, void (EatingFace::*activate)(GameObject*)) {
  // Glasses that take a mask's place are retagged "Mask" for the copy given back: the item
  // itself, already worn by an earlier check of this contact, is not worn a second time.
  if (item.destroyRequested()) return;
  // The finger lets go before the item is destroyed, and destruction comes last because the
  // activate call still needs the item.
  tmpDrag->letGo(item);
  (this->*activate)(&item);
  engine::destroy(&item);
}

engine::Routine<> EatingFace::eatingAnim() {
  return charparts::chew([this](const engine::Sprite& look) { setMouth(look); }, eating, normal);
}

GameObject* EatingFace::generatePrefabs(GameObject* obj, engine::Transform* pos) {
  if (!obj || !pos) throw engine::MissingReference("nothing to put into the scene");
  return &itemspawner::halfSizeBeside(*obj, *pos);
}

void EatingFace::reflect(engine::TypeInfo<EatingFace>& t) {
  t.field("Normal", &EatingFace::normal)
      .field("Eating", &EatingFace::eating)
      .field("StandLips", &EatingFace::standLips);
}
