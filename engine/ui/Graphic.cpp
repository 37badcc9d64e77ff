#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

bool Graphic::receivesPointer() const { return raycastTarget && isActiveAndEnabled(); }

Vec2 Graphic::rectMin() const {
  Vec2 size = transform().size(), pivot = transform().pivot();
  return {-pivot.x * size.x, -pivot.y * size.y};
}

Vec2 Graphic::rectSize() const { return transform().size(); }

bool Graphic::containsWorld(Vec2 world) const {
  // A graphic scaled to nothing (how many things disappear) covers no point; mapping the
  // point into its collapsed space would put every point at its pivot.
  Vec3 scale = transform().lossyScale();
  if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) return false;
  Vec2 local = transform().inverseTransformPoint(world);
  Vec2 lo = rectMin(), size = rectSize();
  return local.x >= lo.x && local.x <= lo.x + size.x && local.y >= lo.y && local.y <= lo.y + size.y;
}

Canvas* Graphic::canvas() const { return gameObject().getComponentInParent<Canvas>(); }

}  // namespace engine
