/*
 * Switches a butterfly between resting and flying by enabling its animator and disabling its
 * buttons, or the reverse. The two handlers mirror each other, so anything switched in one has to
 * be switched back in the other.
 */
#include "scenes/townmap/ButterflyRouteController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void ButterflyRouteController::awake() { audio = gameObject().getComponent<engine::AudioSource>(); }

void ButterflyRouteController::butterflyClicked() {
  myAnim->setEnabled(true);
  // Both buttons go off together, so neither can start the sound again during the flight.
  myBtn->setEnabled(false);
  myBtn2->setEnabled(false);
  audio->play();
}

void ButterflyRouteController::disableRouteAnimation() {
  myAnim->setEnabled(false);
  myBtn->setEnabled(true);
  myBtn2->setEnabled(true);
  audio->stop();
}

void ButterflyRouteController::reflect(engine::TypeInfo<ButterflyRouteController>& t) {
  using B = ButterflyRouteController;
  t.field("myAnim", &B::myAnim)
      .field("myBtn", &B::myBtn)
      .field("myBtn2", &B::myBtn2)
      .method("ButterFlyClicked", &B::butterflyClicked)
      .method("DisableRouteAnimation", &B::disableRouteAnimation);
}

TOVENDALE_COMPONENT_NAMED(ButterflyRouteController, "ButterfullyFlyRouteController");
