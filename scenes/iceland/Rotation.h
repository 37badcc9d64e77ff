// Rotation — spins its object counter-clockwise without end (wheels, windmills, suns).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class Rotation : public engine::Behaviour {
 public:
  void start() override;

  static void reflect(engine::TypeInfo<Rotation>& t) {}
};
