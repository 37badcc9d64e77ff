// SidewaysDrag (content name "Drag1") — a sideways drag of its own object: it follows the pointer's x on the screen
// line set in `screenPoint`, without the drag controller.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/MethodCall.h"

class SidewaysDrag : public engine::Behaviour {
 public:
  engine::Vec3 screenPoint;  // y: the screen line in pixels (y down); z: depth
  engine::Vec3 offset;       // object minus pointer at the press, worldUnits
  std::vector<engine::MethodCall> actionDownEvent, actionMoveEvent, actionUpEvent;

  void start() override;
  void onPointerPress() override;
  void onPointerDrag() override;
  void onPointerRelease() override;
  static void reflect(engine::TypeInfo<SidewaysDrag>& t);

 private:
  engine::Vec3 pointerOnLine() const;
};
