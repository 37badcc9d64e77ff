#include "scenes/shared/ScaleButtonEffect.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void ScaleButtonEffect::start() {
  engine::Tween::scaleTo(
      gameObject(),
      {{"x", 1.1f}, {"y", 1.1f}, {"time", 0.5f}, {"easetype", "easeOutElastic"}, {"loopType", "pingPong"}});
}

TOVENDALE_COMPONENT_NAMED(ScaleButtonEffect, "ScaleBtnEffect");
