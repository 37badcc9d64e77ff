/*
 * Starts one scale tween that keeps swinging the button's x and y to 1.1 and back, half a second
 * each way.
 */
#include "scenes/shared/ScaleBtnEffect.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void ScaleBtnEffect::start() {
  engine::Tween::scaleTo(
      gameObject(),
      {{"x", 1.1f}, {"y", 1.1f}, {"time", 0.5f}, {"easetype", "easeOutElastic"}, {"loopType", "pingPong"}});
}

TOVENDALE_COMPONENT(ScaleBtnEffect);
