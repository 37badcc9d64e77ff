#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Translation.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// A line that starts at the left in English starts at the right in a right-to-left language.
TextAlign alignOf(TextAlignment a, bool rightToLeft) {
  switch (a) {
    case TextAlignment::Left: return rightToLeft ? TextAlign::Right : TextAlign::Left;
    case TextAlignment::Right: return rightToLeft ? TextAlign::Left : TextAlign::Right;
    default: return TextAlign::Center;
  }
}

}  // namespace

std::string Text::shownText() const {
  if (text.empty() || !World::exists()) return text;
  return World::current().translation().text(text);
}

void Text::draw(DrawContext& ctx) {
  if (text.empty() || color.a <= 0) return;
  const bool rightToLeft = World::exists() && World::current().translation().rightToLeft();
  float uiPerLocal = std::fabs(transform().lossyScale().y) * ctx.view.uiPerWorld;
  TextStyle style;
  style.size = fontSize * uiPerLocal;
  style.color = toRgba8(color);
  style.outline = toRgba8(outlineColor);
  style.outlineWidth = outlineWidth * uiPerLocal;
  style.align = alignOf(alignment, rightToLeft);
  // Every label fits its box: another language's words may be longer than the English ones.
  style.shrinkToFit = true;
  std::string_view shown = World::exists() ? World::current().translation().view(text) : std::string_view(text);
  ctx.renderer.drawText(shown, style, ctx.box(transform(), rectMin(), rectSize()));
}

void Text::reflect(TypeInfo<Text>& t) {
  reflectGraphic(t);
  t.field("text", &Text::text)
      .field("fontSize", &Text::fontSize)
      .range(1, 1000)
      .field("alignment", &Text::alignment)
      .field("outlineColor", &Text::outlineColor)
      .field("outlineWidth", &Text::outlineWidth)
      .range(0, 100)
      .field("bestFit", &Text::bestFit);
}

TOVENDALE_COMPONENT(Text);

}  // namespace engine
