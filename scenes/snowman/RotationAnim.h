// RotationAnim — turns its object clockwise without end at 65 degrees per second.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class RotationAnim : public engine::Behaviour {
 public:
  void start() override;

  static void reflect(engine::TypeInfo<RotationAnim>& t) {}
};
