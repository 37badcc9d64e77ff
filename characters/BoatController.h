// BoatController — where a boat or boat-like seat (a beach chair) places a character that
// boards it: one place and size for adults, one for children. Data only, set in content.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ReflectionFwd.h"

class BoatController : public engine::Component {
 public:
  engine::Vec3 parentPosition;  // local position of a seated adult, uiUnits
  engine::Vec3 childPosition;   // local position of a seated child, uiUnits
  engine::Vec3 parentScale = engine::Vec3::one();
  engine::Vec3 childScale = engine::Vec3::one();

  static void reflect(engine::TypeInfo<BoatController>& t);
};
