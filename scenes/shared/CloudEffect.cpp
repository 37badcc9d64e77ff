/*
 * Keeps a cloud crossing the sky. moveLeft starts a tween to the final point and, beside it, the
 * restart routine, which waits the same time, puts the cloud at the initial point and calls
 * moveLeft again.
 */
#include "scenes/shared/CloudEffect.h"

#include "engine/anim/SimpleTween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void CloudEffect::start() { moveLeft(); }

void CloudEffect::moveLeft() {
  startRoutine(restart());
  float z = transform().position().z;
  engine::SimpleTween::move(gameObject(), {finalx, finaly, z}, time);
}

engine::Routine<> CloudEffect::restart() {
  co_await engine::wait(time);
  // z is set to 0 here, so the placed depth lasts for the first crossing.
  transform().setPosition({initialx, initialy, 0});
  moveLeft();
}

void CloudEffect::reflect(engine::TypeInfo<CloudEffect>& t) {
  t.field("finalx", &CloudEffect::finalx)
      .field("finaly", &CloudEffect::finaly)
      .field("initialx", &CloudEffect::initialx)
      .field("initialy", &CloudEffect::initialy)
      .field("time", &CloudEffect::time)
      .method("moveLeft", &CloudEffect::moveLeft);
}

TOVENDALE_COMPONENT(CloudEffect);
