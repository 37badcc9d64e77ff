/*
 * Starts the object's own Animation at the pick and stops it at the drop, looking it up each time;
 * a missing one is logged and nothing plays.
 */
#include "characters/CarryAnimation.h"

#include "engine/anim/Animation.h"
#include "engine/core/Reflection.h"

void CarryAnimation::picked() {
  if (auto* animation = part<engine::Animation>(gameObject(), "Animation")) animation->play();
}

void CarryAnimation::dropped() {
  if (auto* animation = part<engine::Animation>(gameObject(), "Animation")) animation->stop();
}

std::string CarryAnimation::validate() const { return needs<engine::Animation>(&gameObject(), "an Animation"); }

void CarryAnimation::reflect(engine::TypeInfo<CarryAnimation>&) {}

TOVENDALE_COMPONENT_NAMED(CarryAnimation, "AnimateWhileCarried");
