#include "scenes/snowman/RotationAnim.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void RotationAnim::start() {
  // So many turns that the loop restarting is never seen in a play session.
  engine::Tween::rotateBy(gameObject(), {{"z", -360}, {"looptype", "loop"}, {"speed", 65}, {"easeType", "linear"}});
}

TOVENDALE_COMPONENT(RotationAnim);
