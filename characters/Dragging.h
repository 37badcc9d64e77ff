// Dragging (content name "Draging") — a drag that springs back: the object follows the finger from a press on its
// box area and returns to where it was pressed when the finger lifts.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Sprite.h"

class Dragging : public engine::Behaviour {
 public:
  engine::Vec3 initialPosition;                       // where the object was pressed
  engine::Vec2 offset;                                // object minus touch, worldUnits
  float moveAway = 0;                                 // extra lift added to the offset's y at the press
  bool check = false;                                 // being dragged
  engine::Ref<engine::GameObject> clickOff, clickOn;  // shown while idle / while dragged
  std::vector<engine::Sprite> spriteToChange;         // 0: idle look, 1: dragged look
  bool changeSorting = false;
  int sortingLayer = 0;  // drawing order while dragged
  int initlsort = 0;     // drawing order to restore

  void update() override;
  static void reflect(engine::TypeInfo<Dragging>& t);

 private:
  void grab(engine::Vec2 touch);
  void letGo();
  void showLook(size_t entry);
  int drawingOrder() const;
  void setDrawingOrder(int order);
};
