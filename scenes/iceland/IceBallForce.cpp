/*
 * Gives a ball a random push each time it is pressed, through the rigid body taken in awake.
 */
#include "scenes/iceland/IceBallForce.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"

void IceBallForce::awake() { rb = gameObject().getComponent<engine::Rigidbody>(); }

void IceBallForce::onPointerPress() {
  // Each axis is drawn on its own, so both the direction and the strength vary.
  x = engine::random().range(-100.0f, 100.0f);
  y = engine::random().range(-100.0f, 100.0f);
  rb->addForce({x, y, 0});
}

void IceBallForce::reflect(engine::TypeInfo<IceBallForce>& t) {
  t.field("x", &IceBallForce::x).field("y", &IceBallForce::y);
}

TOVENDALE_COMPONENT(IceBallForce);
