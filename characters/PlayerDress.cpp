#include "characters/PlayerDress.h"

#include "characters/DragController.h"
#include "characters/WendlowCharacters.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/input/Input.h"

namespace {

struct Fit {
  std::string_view character;
  std::string_view garments[5];
};

constexpr Fit kFits[] = {
    {"Male", {"MaleShirt", "MalePant", "Shirt", "Pant"}},
    {"Female", {"FemaleShirt", "FemalePant", "Frog", "Shirt", "Pant"}},
    {"Boy", {"BoyShirt", "BoyPant"}},
    {"Girl", {"GirlShirt", "GirlPant"}},
};

}  // namespace

bool PlayerDress::fits(std::string_view characterTag, std::string_view garmentTag) {
  for (const Fit& fit : kFits) {
    if (fit.character != characterTag) continue;
    for (std::string_view g : fit.garments)
      if (!g.empty() && g == garmentTag) return true;
  }
  return false;
}

void PlayerDress::start() {
  myImage = gameObject().getComponent<engine::Image>();
  myImage.setFieldName("myImage");
}

bool PlayerDress::carriedNow() const {
  auto drag = DragController::instance();
  return drag && drag->carries(gameObject());
}

// The finger's press on a garment is its pick by the drag controller, wherever the garment
// lies (in the panel, the panel's area is what the pointer reports as pressed), and the
// press ends when the finger lifts while it carries the garment, or when something else
// takes the garment over.
void PlayerDress::update() {
  if (!pressed_ && carriedNow()) pressed();
  if (!pressed_) return;
  bool lifted = engine::input().primaryReleasedThisFrame() && carriedLastFrame_;
  if (lifted || !carriedNow()) released();
}

void PlayerDress::lateUpdate() { carriedLastFrame_ = carriedNow(); }

void PlayerDress::pressed() {
  pressed_ = true;
  myImage->sprite = newWearSimple;
}

void PlayerDress::released() {
  pressed_ = false;
  if (tempPlayer && tempPlayer->changeMyDress) tempPlayer->changeDress(&gameObject());
  myImage->sprite = newDressFolding;
  transform().setLocalScale({0.5f, 0.5f, 0});
  myImage->setNativeSize();
}

void PlayerDress::onTriggerEnter(engine::BoxCollider2D& other) {
  auto* character = other.gameObject().getComponent<WendlowCharacters>();
  if (!character || character->inPanel || !fits(other.gameObject().tag, gameObject().tag)) return;
  tempPlayer = character;
  character->changeMyDress = true;
}

// Only leaving the character itself counts: the garment also leaves the face, a chair or
// the panel while it still lies over the character.
void PlayerDress::onTriggerExit(engine::BoxCollider2D& other) {
  engine::logDebug("TriggerExit : " + other.gameObject().tag);
  if (!tempPlayer || &tempPlayer->gameObject() != &other.gameObject()) return;
  tempPlayer->changeMyDress = false;
  tempPlayer.reset();
}

void PlayerDress::reflect(engine::TypeInfo<PlayerDress>& t) {
  using P = PlayerDress;
  t.field("newWearSimple", &P::newWearSimple)
      .field("newWearHolding", &P::newWearHolding)
      .field("newDressFolding", &P::newDressFolding)
      .field("isFrog", &P::isFrog)
      .field("newFrogSit", &P::newFrogSit)
      .field("newFrogSitHolding", &P::newFrogSitHolding)
      .field("mySibling", &P::mySibling);
}

TOVENDALE_COMPONENT(PlayerDress);
