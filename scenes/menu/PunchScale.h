// PunchScale (content name "punchScale") — a little jolt of its object's scale by (x, y), settling back, every `time`
// seconds without end: a toy that seems to hiccup for attention.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class PunchScale : public engine::Behaviour {
 public:
  float x = 0.1f, y = 0.1f;  // scale units
  float time = 1;            // seconds per punch

  void start() override;

  static void reflect(engine::TypeInfo<PunchScale>& t);
};
