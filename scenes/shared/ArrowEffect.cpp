#include "scenes/shared/ArrowEffect.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void ArrowEffect::start() {
  engine::Tween::scaleTo(gameObject(),
                         {{"x", 0.98f}, {"loopType", "pingPong"}, {"speed", 0.1f}, {"easeType", "linear"}});
}

TOVENDALE_COMPONENT(ArrowEffect);
