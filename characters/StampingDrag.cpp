/*
 * Drags a brush and leaves copies of its mask behind. A press takes the offset and runs one drag
 * step; a drag step moves the object, then stamps if its position lies inside the area. stamp()
 * uses lastStamp_ for spacing within a stroke and stamps_ for the limit across strokes.
 */
#include "characters/StampingDrag.h"

#include "characters/Utility.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"

namespace {
constexpr size_t kMaxStamps = 150;      // per brush; the oldest go first
constexpr float kStampSpacing = 0.08f;  // worldUnits between two marks of one stroke
}  // namespace

void StampingDrag::start() { engine::input().setMultiTouchEnabled(false); }

engine::Vec3 StampingDrag::pointer() const {
  return {Utility::screenToWorld(engine::input().primaryScreen()), screenPoint.z};
}

void StampingDrag::onMouseDowns() {
  offset = transform().position() - pointer();
  // Forgetting the last mark lets a new press stamp at once, even right beside the previous
  // stroke's end.
  lastStamp_.reset();
  Utility::raise(actionDownEvent);
}

// Strictly inside, on both axes, the drawn rectangle of "rct1".
bool StampingDrag::insideStampArea(engine::Vec2 world) const {
  engine::GameObject* area = engine::world().find("rct1");
  if (!area) return false;
  auto* graphic = area->getComponent<engine::Graphic>();
  if (!graphic) return false;
  engine::Vec2 local = area->transform().inverseTransformPoint(world);
  engine::Vec2 lo = graphic->rectMin(), size = graphic->rectSize();
  return local.x > lo.x && local.x < lo.x + size.x && local.y > lo.y && local.y < lo.y + size.y;
}

void StampingDrag::onPointerPress() {
  onMouseDowns();
  // A tap without movement thus still leaves a mark; the move event follows the down event at
  // once.
  onPointerDrag();
}

void StampingDrag::onPointerDrag() {
  engine::Vec3 at = pointer() + offset;
  transform().setPosition(at);
  // The object's position decides whether to stamp, but the mark goes where the mask is.
  if (mask && insideStampArea(at.xy())) stamp();
  Utility::raise(actionMoveEvent);
}

// Off the brush, in the brush's own layer just beneath it: the mark stays where it was made.
void StampingDrag::stamp() {
  engine::Vec3 where = mask->transform().position();
  // A mark 0.05 from the last is skipped; one 0.1 away is made.
  if (lastStamp_ && (where.xy() - *lastStamp_).length() < kStampSpacing) return;
  lastStamp_ = where.xy();
  engine::GameObject* mark = engine::instantiate(*mask, transform().parent());
  mark->transform().setPosition(where);
  // Taking the brush's index pushes the brush one place up, so it stays drawn over its marks.
  mark->transform().setSiblingIndex(transform().siblingIndex());
  stamps_.emplace_back(mark);
  while (stamps_.size() > kMaxStamps) {
    // The reference may be empty if the mark was destroyed elsewhere.
    if (stamps_.front()) engine::destroy(stamps_.front().get());
    stamps_.pop_front();
  }
}

void StampingDrag::onPointerRelease() { Utility::raise(actionUpEvent); }

void StampingDrag::reflect(engine::TypeInfo<StampingDrag>& t) {
  t.field("screenPoint", &StampingDrag::screenPoint)
      .field("mask", &StampingDrag::mask)
      .field("ActionDownEvent", &StampingDrag::actionDownEvent)
      .field("ActionMoveEvent", &StampingDrag::actionMoveEvent)
      .field("ActionUpEvent", &StampingDrag::actionUpEvent)
      .method("OnMouseDowns", &StampingDrag::onMouseDowns);
}

TOVENDALE_COMPONENT_NAMED(StampingDrag, "Drag2");
