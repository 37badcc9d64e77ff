/*
 * Draws a label by converting its local measures to canvas units and giving the renderer a style
 * and a box. Empty text or zero opacity ends the draw early.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace engine {

namespace {

TextAlign alignOf(TextAlignment a) {
  switch (a) {
    case TextAlignment::Left: return TextAlign::Left;
    case TextAlignment::Right: return TextAlign::Right;
    default: return TextAlign::Center;
  }
}

}  // namespace

void Text::draw(DrawContext& ctx) {
  if (text.empty() || color.a <= 0) return;
  // Vertical scale alone sets the letter and outline size, and its absolute value keeps them
  // positive in a mirrored hierarchy. At scale 0.5 and 108 units per world unit, the factor is 54.
  float uiPerLocal = std::fabs(transform().lossyScale().y) * ctx.view.uiPerWorld;
  TextStyle style;
  style.size = fontSize * uiPerLocal;
  style.color = toRgba8(color);
  style.outline = toRgba8(outlineColor);
  style.outlineWidth = outlineWidth * uiPerLocal;
  style.align = alignOf(alignment);
  style.shrinkToFit = bestFit;
  // The box is upright on the canvas, so a rotated label gets the bounds around its rectangle, and
  // the rotation itself isn't passed on.
  ctx.renderer.drawText(text, style, ctx.box(transform(), rectMin(), rectSize()));
}

void Text::reflect(TypeInfo<Text>& t) {
  reflectGraphic(t);
  t.field("text", &Text::text)
      .field("fontSize", &Text::fontSize)
      .field("alignment", &Text::alignment)
      .field("outlineColor", &Text::outlineColor)
      .field("outlineWidth", &Text::outlineWidth)
      .field("bestFit", &Text::bestFit);
}

TOVENDALE_COMPONENT(Text);

}  // namespace engine
