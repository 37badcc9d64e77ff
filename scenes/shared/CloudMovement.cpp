/*
 * Starts one linear ping-pong tween at start that is given an x target and no y.
 */
#include "scenes/shared/CloudMovement.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void CloudMovement::start() {
  engine::Tween::moveTo(gameObject(),
                        {.x = 12.78f, .time = 30, .ease = engine::Ease::Linear, .loop = engine::LoopType::PingPong});
}

TOVENDALE_COMPONENT(CloudMovement);
