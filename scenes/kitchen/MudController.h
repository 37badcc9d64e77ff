// MudController — mud on the floor that the broom sweeps away; swept to nothing, it comes
// back fully 5 s later.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class MudController : public engine::Behaviour {
 public:
  // Schedules the mud's return (mudOn) in 5 s.
  void enabledMud();
  // The mud is back: its area enabled, its picture opaque.
  void mudOn();

  static void reflect(engine::TypeInfo<MudController>& t);
};
