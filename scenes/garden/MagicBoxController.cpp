/*
 * Runs the box as a short cycle: boxClicked opens it, and a delayed offBox closes it and gives the
 * buttons back. tempJoker carries the turn from one opening to the next.
 */
#include "scenes/garden/MagicBoxController.h"

#include "engine/core/Reflection.h"
#include "play/SoundManager.h"

namespace {

constexpr float kOpenSeconds = 2;

}  // namespace

void MagicBoxController::boxClicked() {
  SoundManager::current()->playParticleSound();
  // Both buttons stay off until offBox, so they cannot start a second opening while a joker is
  // out.
  boxBtn->interactable = false;
  boxBtn2->interactable = false;
  boxLid->shown = false;
  // From 1, the taps bring joker1, joker2, joker1; any value other than 1 brings joker2 and sets
  // the turn back to 1.
  if (tempJoker == 1) {
    joker1->setActive(true);
    tempJoker = 2;
  } else {
    joker2->setActive(true);
    tempJoker = 1;
  }
  invoke(&MagicBoxController::offBox, kOpenSeconds);
}

void MagicBoxController::offBox() {
  boxBtn->interactable = true;
  boxBtn2->interactable = true;
  boxLid->shown = true;
  // Hides both, so there is no need to know which one was out; tempJoker already names the next.
  joker1->setActive(false);
  joker2->setActive(false);
}

void MagicBoxController::reflect(engine::TypeInfo<MagicBoxController>& t) {
  using M = MagicBoxController;
  t.field("boxLid", &M::boxLid)
      .field("boxBtn", &M::boxBtn)
      .field("boxBtn2", &M::boxBtn2)
      .field("joker1", &M::joker1)
      .field("joker2", &M::joker2)
      .field("tempJoker", &M::tempJoker)
      .method("BoxClicked", &M::boxClicked)
      .method("OffBox", &M::offBox);
}

TOVENDALE_COMPONENT(MagicBoxController);
