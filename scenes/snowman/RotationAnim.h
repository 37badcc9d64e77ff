// RotationAnim — turns its object clockwise without end at 65 degrees per second.
#pragma once

#include "engine/core/ReflectionFwd.h"
#include "scenes/shared/TweenEffect.h"

class RotationAnim : public TweenEffect {
 public:
  static void reflect(engine::TypeInfo<RotationAnim>& t) {}
};
