// ToAndFro — moves its object by (xAxis, yAxis) world units and back again, without end,
// `time` seconds each way.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"

class ToAndFro : public engine::Behaviour {
 public:
  float xAxis = 0, yAxis = 0;  // worldUnits
  float time = 1;              // seconds each way

  void start() override;

  static void reflect(engine::TypeInfo<ToAndFro>& t);

 private:
  engine::Routine<> swing();
};
