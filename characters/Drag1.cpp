/*
 * Drags an object sideways by keeping the offset between it and the pointer. The press records
 * that offset, each drag adds it back, and each stage raises its own event list after the position
 * work is done.
 */
#include "characters/Drag1.h"

#include "characters/Utility.h"
#include "engine/core/Reflection.h"
#include "engine/input/Input.h"

// Static, so all instances share it and the latest press on any of them overwrites it.
engine::Vec2 Drag1::setPosOnUP;

void Drag1::start() { engine::input().setMultiTouchEnabled(false); }

engine::Vec3 Drag1::pointerOnLine() const {
  engine::Vec2 screen = engine::input().primaryScreen();
  // The pointer's y is replaced by a fixed line, so vertical movement has no effect. Pressed at x
  // 2.5 with the object at 3, the offset is 0.5; a pointer at 4 puts the object at 4.5.
  return {Utility::screenToWorld({screen.x, screenPoint.y}), screenPoint.z};
}

void Drag1::onPointerPress() {
  offset = transform().position() - pointerOnLine();
  setPosOnUP = transform().position().xy();
  Utility::raise(ActionDownEvent);
}

void Drag1::onPointerDrag() {
  transform().setPosition(pointerOnLine() + offset);
  Utility::raise(ActionMoveEvent);
}

// The desktop cursor is never hidden, so there is none to show again.
void Drag1::onPointerRelease() { Utility::raise(ActionUpEvent); }

void Drag1::reflect(engine::TypeInfo<Drag1>& t) {
  t.field("screenPoint", &Drag1::screenPoint)
      .field("ActionDownEvent", &Drag1::ActionDownEvent)
      .field("ActionMoveEvent", &Drag1::ActionMoveEvent)
      .field("ActionUpEvent", &Drag1::ActionUpEvent);
}

TOVENDALE_COMPONENT(Drag1);
