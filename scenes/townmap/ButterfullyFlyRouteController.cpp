/*
 * Runs a butterfly's flight as a pair of opposite handlers: the click enables the animator, blocks
 * both buttons and starts the sound, and DisableRouteAnimation undoes all of it. The AudioSource
 * is looked up once in awake, which has to run before either handler.
 */
#include "scenes/townmap/ButterfullyFlyRouteController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void ButterfullyFlyRouteController::awake() { _myaudio = gameObject().getComponent<engine::AudioSource>(); }

void ButterfullyFlyRouteController::ButterFlyClicked() {
  myAnim->setEnabled(true);
  myBtn->setEnabled(false);
  myBtn2->setEnabled(false);
  _myaudio->play();
}

void ButterfullyFlyRouteController::DisableRouteAnimation() {
  // Until this call both buttons stay disabled, so the flight has to end in it.
  myAnim->setEnabled(false);
  myBtn->setEnabled(true);
  myBtn2->setEnabled(true);
  _myaudio->stop();
}

void ButterfullyFlyRouteController::reflect(engine::TypeInfo<ButterfullyFlyRouteController>& t) {
  using B = ButterfullyFlyRouteController;
  t.field("myAnim", &B::myAnim)
      .field("myBtn", &B::myBtn)
      .field("myBtn2", &B::myBtn2)
      .method("ButterFlyClicked", &B::ButterFlyClicked)
      .method("DisableRouteAnimation", &B::DisableRouteAnimation);
}

TOVENDALE_COMPONENT(ButterfullyFlyRouteController);
