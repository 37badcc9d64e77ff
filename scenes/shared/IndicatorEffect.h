// IndicatorEffect — after a moment, moves a hint back and forth by (xAxis, yAxis) world
// units from where it started, once every `time` seconds each way.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"

class IndicatorEffect : public engine::Behaviour {
 public:
  float xAxis = 0, yAxis = 0;  // worldUnits
  float time = 1;              // seconds each way

  void start() override;

  static void reflect(engine::TypeInfo<IndicatorEffect>& t);

 private:
  engine::Routine<> begin();
};
