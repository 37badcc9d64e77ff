// GirlCharacterMove (content name "GirlCharMove") — a character that walks on its own: to the left end, turns, back to
// the right end, turns again and stops to play its pick animation until sent off again.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Image.h"

class GirlCharacterMove : public engine::Behaviour {
 public:
  float leftXPos = 0, rightXPos = 0;  // turning points, local x in uiUnits
  float tempScale = 0;                // x scale written at each turn; 0: the own x scale at start
  float movingSpeed = 300;            // local uiUnits per second
  bool left = true, right = false;
  bool isStart = false;                // walking
  engine::Ref<engine::Image> toolice;  // the tool it carries

  void movingStart();
  // Stops and fires the animator trigger "pickIce".
  void pickIce();
  void pickIce2();
  void toolIceImageOff();
  // Turns around at once.
  void changeDirection();

  void start() override;
  void update() override;
  static void reflect(engine::TypeInfo<GirlCharacterMove>& t);

 private:
  void writeScale();
};
