// ButtonEffect — rocks a button gently from side to side, between +5 and -5 degrees of its rest.
#pragma once

#include "engine/core/ReflectionFwd.h"
#include "scenes/shared/TweenEffect.h"

class ButtonEffect : public TweenEffect {
 public:
  static void reflect(engine::TypeInfo<ButtonEffect>& t) {}
};
