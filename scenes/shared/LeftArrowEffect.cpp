#include "scenes/shared/LeftArrowEffect.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void LeftArrowEffect::start() {
  engine::Vec3 p = transform().position();
  engine::Tween::moveTo(gameObject(), {{"position", engine::Vec3{p.x + 0.2f, p.y, 0}},
                                       {"easeType", "easeOutSine"},
                                       {"time", 0.5f},
                                       {"loopType", "pingPong"}});
}

TOVENDALE_COMPONENT(LeftArrowEffect);
