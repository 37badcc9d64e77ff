// WaterBucket — a bucket that wobbles: it mirrors itself at start and then back and forth
// every 3 s for as long as it exists.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class WaterBucket : public engine::Behaviour {
 public:
  bool isPositive = true;

  void start() override;
  // Mirrors the bucket and schedules itself again in 3 s.
  void changeScale();

  static void reflect(engine::TypeInfo<WaterBucket>& t);
};
