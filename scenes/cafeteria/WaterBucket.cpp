/*
 * Flips the bucket's horizontal scale between 1 and -1 by a method that reschedules itself.
 */
#include "scenes/cafeteria/WaterBucket.h"

#include "engine/core/Reflection.h"

namespace {
constexpr float kWobbleSeconds = 3;
}

void WaterBucket::start() { changeScale(); }

// With isPositive true the x scale becomes -1 and the flag false; the next call restores 1 and
// true.
void WaterBucket::changeScale() {
  bool wasPositive = isPositive;
  isPositive = !isPositive;
  transform().setLocalScale(wasPositive ? engine::Vec3{-1, 1, 1} : engine::Vec3{1, 1, 1});
  invoke(&WaterBucket::changeScale, kWobbleSeconds);
}

void WaterBucket::reflect(engine::TypeInfo<WaterBucket>& t) {
  t.field("isPositive", &WaterBucket::isPositive).method("ChangeScale", &WaterBucket::changeScale);
}

TOVENDALE_COMPONENT(WaterBucket);
