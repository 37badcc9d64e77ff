/*
 * Keeps an object on a fixed horizontal line while a pointer drags it. The press records the gap
 * between object and pointer, and the drag adds that gap to the pointer's current point, so a
 * press has to come first. Press, drag and release also raise the events bound in content.
 */
#include "characters/SidewaysDrag.h"

#include "characters/Utility.h"
#include "engine/core/Reflection.h"
#include "engine/input/Input.h"

void SidewaysDrag::start() { engine::input().setMultiTouchEnabled(false); }

engine::Vec3 SidewaysDrag::pointerOnLine() const {
  engine::Vec2 screen = engine::input().primaryScreen();
  return {Utility::screenToWorld({screen.x, screenPoint.y}), screenPoint.z};
}

void SidewaysDrag::onPointerPress() {
  // pointerOnLine() has a constant y and z, so the gap preserves the object's height and depth
  // while the camera stands still.
  offset = transform().position() - pointerOnLine();
  Utility::raise(actionDownEvent);
}

void SidewaysDrag::onPointerDrag() {
  transform().setPosition(pointerOnLine() + offset);
  Utility::raise(actionMoveEvent);
}

// The desktop cursor is never hidden, so there is none to show again.
void SidewaysDrag::onPointerRelease() { Utility::raise(actionUpEvent); }

void SidewaysDrag::reflect(engine::TypeInfo<SidewaysDrag>& t) {
  t.field("screenPoint", &SidewaysDrag::screenPoint)
      .field("ActionDownEvent", &SidewaysDrag::actionDownEvent)
      .field("ActionMoveEvent", &SidewaysDrag::actionMoveEvent)
      .field("ActionUpEvent", &SidewaysDrag::actionUpEvent);
}

TOVENDALE_COMPONENT_NAMED(SidewaysDrag, "Drag1");
