/*
 * Moves an object with the pointer and leaves copies of a brush behind while the object is over a
 * target area. The press stores the offset that every later drag adds to the pointer, then runs
 * one drag itself. Event lists are raised last in each stage, so their handlers see the finished
 * move and any new stamp.
 */
#include "characters/Drag2.h"

#include "characters/Utility.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"

// Shared by all instances; the latest press overwrites it.
engine::Vec2 Drag2::setPosOnUP;

void Drag2::start() { engine::input().setMultiTouchEnabled(false); }

engine::Vec3 Drag2::pointer() const { return {Utility::screenToWorld(engine::input().primaryScreen()), screenPoint.z}; }

void Drag2::OnMouseDowns() {
  offset = transform().position() - pointer();
  setPosOnUP = transform().position().xy();
  Utility::raise(ActionDownEvent);
}

// Strictly inside, on both axes, the drawn rectangle of "rct1".
bool Drag2::insideStampArea(engine::Vec2 world) const {
  // The area is looked up by name on each test, so it may appear or vanish during a drag; without
  // it, or without a graphic on it, nothing is stamped.
  engine::GameObject* area = engine::world().find("rct1");
  if (!area) return false;
  auto* graphic = area->getComponent<engine::Graphic>();
  if (!graphic) return false;
  // Comparing in the area's local space lets its position, rotation and scale count. For a
  // rectangle from -50 with size 100, a local x of 49 is inside and 50 is not.
  engine::Vec2 local = area->transform().inverseTransformPoint(world);
  engine::Vec2 lo = graphic->rectMin(), size = graphic->rectSize();
  return local.x > lo.x && local.x < lo.x + size.x && local.y > lo.y && local.y < lo.y + size.y;
}

void Drag2::onPointerPress() {
  // The offset must be taken before the drag uses it, or the object would jump by the offset of an
  // earlier press.
  OnMouseDowns();
  // Counts the press as the first drag, so a tap without movement can stamp too, and the move
  // event follows the down event at once.
  onPointerDrag();
}

void Drag2::onPointerDrag() {
  engine::Vec3 at = pointer() + offset;
  transform().setPosition(at);
  // The dragged object's position decides, not the brush's, though the stamp is placed at the
  // brush.
  if (mask && insideStampArea(at.xy())) {
    // Off the brush, in the brush's own layer: the stamp stays where it was made.
    engine::Transform* place = transform().parent();
    // Read after the move, so a brush attached to the dragged object gives its new position.
    engine::Vec3 where = mask->transform().position();
    engine::GameObject* stamp = engine::instantiate(*mask, place);
    // Sets the world position explicitly, so the copy lands on the brush whatever parent it was
    // given.
    stamp->transform().setPosition(where);
  }
  Utility::raise(ActionMoveEvent);
}

void Drag2::onPointerRelease() { Utility::raise(ActionUpEvent); }

void Drag2::reflect(engine::TypeInfo<Drag2>& t) {
  t.field("screenPoint", &Drag2::screenPoint)
      .field("mask", &Drag2::mask)
      .field("ActionDownEvent", &Drag2::ActionDownEvent)
      .field("ActionMoveEvent", &Drag2::ActionMoveEvent)
      .field("ActionUpEvent", &Drag2::ActionUpEvent)
      .method("OnMouseDowns", &Drag2::OnMouseDowns);
}

TOVENDALE_COMPONENT(Drag2);
