// DownArrowEffect — bobs an arrow down by 0.2 world units and back, pointing at something to tap.
#pragma once

#include "engine/core/ReflectionFwd.h"
#include "scenes/shared/TweenEffect.h"

class DownArrowEffect : public TweenEffect {
 public:
  static void reflect(engine::TypeInfo<DownArrowEffect>& t) {}
};
