// ArrowEffect — squeezes an arrow slightly in width (to 0.98) and back, without end.
#pragma once

#include "engine/core/ReflectionFwd.h"
#include "scenes/shared/TweenEffect.h"

class ArrowEffect : public TweenEffect {
 public:
  static void reflect(engine::TypeInfo<ArrowEffect>& t) {}
};
