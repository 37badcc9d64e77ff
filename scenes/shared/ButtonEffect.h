// ButtonEffect — rocks a button gently from side to side, between +5 and -5 degrees of its rest.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class ButtonEffect : public engine::Behaviour {
 public:
  void start() override;

  static void reflect(engine::TypeInfo<ButtonEffect>& t) {}
};
