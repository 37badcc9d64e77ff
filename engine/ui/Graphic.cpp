#include "engine/ui/Graphic.h"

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
  // Scaled to nothing (a popped-down mole), it covers no point; mapped back through a zero
  // scale every point would land on its centre and it would take every press.
  Vec3 scale = transform().lossyScale();
  if (scale.x == 0 || scale.y == 0) return false;
  Vec2 local = transform().inverseTransformPoint(world);
  Vec2 lo = rectMin(), size = rectSize();
  return local.x >= lo.x && local.x <= lo.x + size.x && local.y >= lo.y && local.y <= lo.y + size.y;
}

Canvas* Graphic::canvas() const { return gameObject().getComponentInParent<Canvas>(); }

}  // namespace engine
