#include "scenes/iceland/Rotation.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void Rotation::start() {
  transform().setLocalRotation(transform().localRotation() + 5);
  engine::Tween::rotateTo(gameObject(), {{"z", 15000}, {"speed", 200}, {"easeType", "linear"}, {"loopType", "loop"}});
}

TOVENDALE_COMPONENT(Rotation);
