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
  Vec2 local = transform().inverseTransformPoint(world);
  Vec2 lo = rectMin(), size = rectSize();
  return local.x >= lo.x && local.x <= lo.x + size.x && local.y >= lo.y && local.y <= lo.y + size.y;
}

Canvas* Graphic::canvas() const { return gameObject().getComponentInParent<Canvas>(); }

}  // namespace engine
