/*
 * Moves scroll content by a pointer movement and keeps it within the viewport's edges. scrollBy()
 * does its limiting in the viewport's local space: it converts the movement, measures the
 * content's bounds there, clamps each axis with clampAxis, and converts the remainder back to
 * world space. Rotated or scaled views therefore still scroll along their own axes. It returns
 * false when nothing moved, which includes content already resting at its end.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace engine {

namespace {

// Limits a movement along one axis so the content does not leave the viewport's edges
// further than it already has.
float clampAxis(float delta, float contentMin, float contentMax, float viewMin, float viewMax) {
  // toMin and toMax are the movements that line up the lower and the upper edges. With content 0
  // to 300 in a view of 0 to 100 they are 0 and -200, so a delta of -250 is cut to -200.
  float toMin = viewMin - contentMin, toMax = viewMax - contentMax;
  bool larger = contentMax - contentMin > viewMax - viewMin;
  // Larger content must keep covering the viewport; smaller content must stay inside it.
  float lo = larger ? toMax : toMin, hi = larger ? toMin : toMax;
  // Widening the range to include 0 means content that already lies outside isn't pulled back by a
  // small drag: it may stay or move inwards, but not further out. It also keeps the lower limit
  // from exceeding the upper one.
  return std::clamp(delta, std::min(lo, 0.0f), std::max(hi, 0.0f));
}

}  // namespace

Transform& ScrollRect::viewportTransform() const { return viewport ? *viewport : transform(); }

bool ScrollRect::scrollBy(Vec2 worldDelta) {
  Transform* moving = content.get();
  if (!moving || (!horizontal && !vertical)) return false;
  Transform& view = viewportTransform();
  Vec2 origin = view.position().xy();
  // Subtracting two mapped points cancels the view's position and leaves a pure direction with
  // rotation and scale undone.
  Vec2 d = view.inverseTransformPoint(origin + worldDelta) - view.inverseTransformPoint(origin);
  if (!horizontal) d.x = 0;
  if (!vertical) d.y = 0;

  Vec2 size = moving->size(), pivot = moving->pivot();
  Vec2 cmin{-pivot.x * size.x, -pivot.y * size.y};
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  // Content may be rotated or scaled relative to the view, so its bounds come from all four
  // corners.
  for (Vec2 c : {cmin, cmin + Vec2{size.x, 0}, cmin + size, cmin + Vec2{0, size.y}}) {
    Vec2 p = view.inverseTransformPoint(moving->transformPoint(c));
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  Vec2 vsize = view.size(), vpivot = view.pivot();
  Vec2 vmin{-vpivot.x * vsize.x, -vpivot.y * vsize.y};
  d.x = clampAxis(d.x, lo.x, hi.x, vmin.x, vmin.x + vsize.x);
  d.y = clampAxis(d.y, lo.y, hi.y, vmin.y, vmin.y + vsize.y);
  if (d.x == 0 && d.y == 0) return false;

  // The same subtraction in reverse turns the local offset into a world offset; z is unchanged.
  Vec2 move = view.transformPoint(d) - view.transformPoint({0, 0});
  moving->setPosition(moving->position() + Vec3(move, 0));
  return true;
}

void ScrollRect::reflect(TypeInfo<ScrollRect>& t) {
  t.field("horizontal", &ScrollRect::horizontal)
      .field("vertical", &ScrollRect::vertical)
      .field("content", &ScrollRect::content)
      .field("viewport", &ScrollRect::viewport);
}

TOVENDALE_COMPONENT(ScrollRect);

}  // namespace engine
