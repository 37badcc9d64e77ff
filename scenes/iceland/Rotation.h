// Rotation — spins its object counter-clockwise without end (wheels, windmills, suns).
#pragma once

#include "engine/core/ReflectionFwd.h"
#include "scenes/shared/TweenEffect.h"

class Rotation : public TweenEffect {
 public:
  static void reflect(engine::TypeInfo<Rotation>& t) {}
};
