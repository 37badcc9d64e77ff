#include "scenes/shared/ButtonEffect.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void ButtonEffect::start() {
  transform().setLocalRotation(transform().localRotation() + 5);
  engine::Tween::rotateTo(gameObject(), {{"z", -5}, {"loopType", "pingPong"}, {"speed", 45}, {"easeType", "linear"}});
}

TOVENDALE_COMPONENT(ButtonEffect);
