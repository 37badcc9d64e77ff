// StampingDrag (content name "Drag2") — a stamping drag: its object follows the finger, and every frame of the press
// that it spends inside the drawn rectangle of the object named "rct1" stamps a copy of
// `mask` (a brush leaving its marks).
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/MethodCall.h"

class StampingDrag : public engine::Behaviour {
 public:
  engine::Vec3 screenPoint;              // z: depth
  engine::Vec3 offset;                   // object minus pointer at the press, worldUnits
  engine::Ref<engine::GameObject> mask;  // the stamp
  std::vector<engine::MethodCall> actionDownEvent, actionMoveEvent, actionUpEvent;

  // Takes the press offset.
  void onMouseDowns();

  void start() override;
  void onPointerPress() override;
  void onPointerDrag() override;
  void onPointerRelease() override;
  static void reflect(engine::TypeInfo<StampingDrag>& t);

 private:
  engine::Vec3 pointer() const;
  bool insideStampArea(engine::Vec2 world) const;
};
