// LeftArrowEffect — nudges an arrow right by 0.2 world units and back, pointing at something to tap.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class LeftArrowEffect : public engine::Behaviour {
 public:
  void start() override;

  static void reflect(engine::TypeInfo<LeftArrowEffect>& t) {}
};
