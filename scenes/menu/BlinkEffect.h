// BlinkEffect — a twinkling light: its image turns invisible and visible again for random
// spans of up to a second each, without end.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"

class BlinkEffect : public engine::Behaviour {
 public:
  float time = 0;  // seconds of the current span, drawn from 0..1

  void start() override;

  static void reflect(engine::TypeInfo<BlinkEffect>& t);

 private:
  engine::Routine<> blink();
};
