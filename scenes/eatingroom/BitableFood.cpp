/*
 * Turns a press on the food into a bite mark at the touch point, and puts the food back where it
 * was on release. Press, drag and release each end by calling their listeners in list order.
 */
#include "scenes/eatingroom/BitableFood.h"

#include "characters/DragController.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

void BitableFood::raise(const Event& event) {
  for (const auto& listener : event) listener();
}

// The position is stored first because the release restores it. A missing scene object throws
// before the listeners are told of the press.
void BitableFood::onPointerPress() {
  pressedAt_ = transform().position();
  engine::GameObject* mask = engine::world().find("DepthMask");
  if (!mask) throw engine::MissingReference("no active object named DepthMask");
  engine::Vec2 touch = DragController::currentTouchPosition();
  // Beside the original, so the bite is drawn over the food as the original's place says.
  engine::GameObject* bite = engine::instantiate(*mask, mask->transform().parent());
  bite->transform().setPosition({touch.x, touch.y, 0});
  bite->transform().setRotation(0);
  engine::GameObject* again = engine::world().find("eat_again");
  if (!again) throw engine::MissingReference("no active object named eat_again");
  // Zero x and y scale makes the object vanish while it stays active; z is kept.
  again->transform().setLocalScale({0, 0, again->transform().localScale().z});
  raise(actionDownEvent);
}

void BitableFood::onPointerDrag() { raise(actionMoveEvent); }

void BitableFood::onPointerRelease() {
  transform().setPosition(pressedAt_);
  raise(actionUpEvent);
}

TOVENDALE_COMPONENT_NAMED(BitableFood, "Eating_scene");
