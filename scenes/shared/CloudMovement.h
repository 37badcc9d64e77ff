// CloudMovement — drifts a cloud to the far right (world x 12.78) over 30 s and back, without end.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class CloudMovement : public engine::Behaviour {
 public:
  void start() override;

  static void reflect(engine::TypeInfo<CloudMovement>& t) {}
};
