// StampingDrag (content name "Drag2") — a stamping drag: its object follows the finger, and the press stamps a copy
// of `mask` (a brush leaving its marks) wherever it goes inside the drawn rectangle of the
// object named "rct1": one at the press and one every few pixels of the way. A brush keeps
// its latest marks only, so a long scribble never piles up objects.
#pragma once

#include <deque>
#include <optional>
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
  void stamp();

  std::deque<engine::Ref<engine::GameObject>> stamps_;  // oldest first
  std::optional<engine::Vec2> lastStamp_;               // where this press stamped last
};
