// ButterflyRouteController (content name "ButterfullyFlyRouteController") — a butterfly resting on a flower: a tap on
// either of its buttons sends it along its route (its state machine) with a flutter sound; at the route's end an
// animation event lands it and the buttons work again.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Button.h"

class ButterflyRouteController : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> myAnim;  // the flight route
  engine::Ref<engine::Button> myBtn, myBtn2;
  engine::Ref<engine::AudioSource> audio;  // taken on creation

  void awake() override;
  void butterflyClicked();
  // Animation event at the end of the route.
  void disableRouteAnimation();

  static void reflect(engine::TypeInfo<ButterflyRouteController>& t);
};
