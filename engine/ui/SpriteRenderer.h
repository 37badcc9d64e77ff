// SpriteRenderer — a sprite drawn in the world (outside canvases) at its object's
// position: its native size in uiUnits is 1/108 world unit per uiUnit, times the world
// scale. World sprites draw below the canvases, by sorting order, equal orders in
// creation order.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/Sprite.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  Sprite sprite;
  Color color{1, 1, 1, 1};  // tint; a is the opacity
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;

  void draw(DrawContext& ctx);
  static void reflect(TypeInfo<SpriteRenderer>& t);
};

}  // namespace engine
