/*
 * Sets the local rotation outright at the pick and again at the drop, so the angle held before the
 * pick is not restored.
 */
#include "characters/CarryTilt.h"

#include "engine/core/Reflection.h"

void CarryTilt::picked() { transform().setLocalRotation(carriedRotation); }

void CarryTilt::dropped() { transform().setLocalRotation(droppedRotation); }

void CarryTilt::reflect(engine::TypeInfo<CarryTilt>& t) {
  t.field("carriedRotation", &CarryTilt::carriedRotation).field("droppedRotation", &CarryTilt::droppedRotation);
}

TOVENDALE_COMPONENT_NAMED(CarryTilt, "TiltWhileCarried");
