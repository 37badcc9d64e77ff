// LeftArrowEffect — nudges an arrow right by 0.2 world units and back, pointing at something to tap.
#pragma once

#include "engine/core/ReflectionFwd.h"
#include "scenes/shared/TweenEffect.h"

class LeftArrowEffect : public TweenEffect {
 public:
  static void reflect(engine::TypeInfo<LeftArrowEffect>& t) {}
};
