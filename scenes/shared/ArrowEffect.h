// ArrowEffect — squeezes an arrow slightly in width (to 0.98) and back, without end.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class ArrowEffect : public engine::Behaviour {
 public:
  void start() override;

  static void reflect(engine::TypeInfo<ArrowEffect>& t) {}
};
