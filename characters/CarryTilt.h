// CarryTilt (content name "TiltWhileCarried") — a prop held at an angle: tipped to pour
// while carried (a jug, a water cannon) and laid at its resting angle after the drop.
#pragma once

#include "characters/Carriable.h"
#include "engine/core/ReflectionFwd.h"

class CarryTilt : public Carriable {
 public:
  float carriedRotation = 0;  // local rotation from the pick, degrees
  float droppedRotation = 0;  // local rotation after the drop, degrees

  void picked() override;
  void dropped() override;

  static void reflect(engine::TypeInfo<CarryTilt>& t);
};
