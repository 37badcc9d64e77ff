/*
 * Grows or shrinks a transform's rectangle to the bounds of its direct active children. fit()
 * gathers the children's corners in this transform's local space, then spanWith turns the bounds
 * into a size for each switched-on axis. With no active child the size stays as it was.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace engine {

namespace {

// The size whose rectangle, with the pivot kept, reaches from lo to hi along one axis.
float spanWith(float pivot, float lo, float hi) {
  // The rectangle runs from -pivot * size to (1 - pivot) * size, so each side asks for its own
  // size and the larger wins. With pivot 0.5, lo -30 and hi 50 the sides ask for 60 and 100,
  // giving 100. A pivot at an edge skips the side it can't extend, which also avoids dividing by
  // zero.
  float below = pivot > 0 ? -lo / pivot : 0, above = pivot < 1 ? hi / (1 - pivot) : 0;
  return std::max({below, above, 0.0f});
}

}  // namespace

void ContentSizeFitter::fit() {
  Transform& t = transform();
  Vec2 lo{0, 0}, hi{0, 0};
  bool any = false;
  for (Transform* child : t.children()) {
    if (!child->gameObject().activeSelf()) continue;
    Vec2 size = child->size(), pivot = child->pivot();
    Vec2 cmin{-pivot.x * size.x, -pivot.y * size.y};
    for (Vec2 c : {cmin, cmin + Vec2{size.x, 0}, cmin + size, cmin + Vec2{0, size.y}}) {
      Vec2 p = child->localPosition().xy() +
               rotate({c.x * child->localScale().x, c.y * child->localScale().y}, child->localRotation());
      // The first corner replaces the zero start values, so they don't count as a point of their
      // own.
      lo = any ? Vec2{std::min(lo.x, p.x), std::min(lo.y, p.y)} : p;
      hi = any ? Vec2{std::max(hi.x, p.x), std::max(hi.y, p.y)} : p;
      any = true;
    }
  }
  if (!any) return;
  Vec2 size = t.size(), pivot = t.pivot();
  if (horizontalFit) size.x = spanWith(pivot.x, lo.x, hi.x);
  if (verticalFit) size.y = spanWith(pivot.y, lo.y, hi.y);
  if (size != t.size()) t.setSize(size);
}

void ContentSizeFitter::reflect(TypeInfo<ContentSizeFitter>& t) {
  t.field("horizontalFit", &ContentSizeFitter::horizontalFit).field("verticalFit", &ContentSizeFitter::verticalFit);
}

TOVENDALE_COMPONENT(ContentSizeFitter);

}  // namespace engine
