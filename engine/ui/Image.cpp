/*
 * Draws an object's rectangle as a sprite or, with no sprite set, as a flat shape. Drawing settles
 * the tint first, then the rectangle, then hands one quad to the renderer, whole or partly filled.
 * A Button on the same object takes part only through its tint, which is read afresh on each draw.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RenderSystem.h"

namespace engine {

namespace {

// What an image without a sprite draws: a flat rectangle of its colour.
const SpriteDesc& plainRect() {
  // Equal sides give it an aspect of 1, so with preserveAspect a plain image draws as a centred
  // square.
  static const SpriteDesc rect = [] {
    SpriteDesc d;
    d.name = "(plain)";
    d.kind = SpriteKind::Shape;
    d.width = d.height = 100;
    d.shape.kind = ShapeKind::Rect;
    return d;
  }();
  return rect;
}

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The part of the rectangle the sprite covers when its aspect is kept, centred.
void fitAspect(const SpriteDesc& s, Vec2& min, Vec2& size) {
  // Without a positive sprite size and a non-zero rectangle there is no ratio to work with, so the
  // rectangle stays as it is.
  if (s.width <= 0 || s.height <= 0 || size.x == 0 || size.y == 0) return;
  float aspect = s.width / s.height;
  Vec2 fitted = size;
  // A 200 × 100 sprite in a 300 × 100 rectangle has aspect 2 against 3, so the width shrinks to
  // 200 and min moves right by 50. Negative sizes keep their sign.
  if (std::abs(size.x / size.y) > aspect) fitted.x = std::abs(size.y) * aspect * (size.x < 0 ? -1 : 1);
  else fitted.y = std::abs(size.x) / aspect * (size.y < 0 ? -1 : 1);
  min = min + (size - fitted) / 2;
  size = fitted;
}

}  // namespace

void Image::setNativeSize() {
  if (!sprite) return;
  auto* rs = World::exists() ? World::current().system<RenderSystem>() : nullptr;
  UiSize native = rs ? rs->sprites().nativeSize(sprite.name) : UiSize{};
  // On failure the rectangle keeps its current size.
  if (native.width <= 0 || native.height <= 0) {
    logError("ui", "SetNativeSize on '" + gameObject().path() + "': no sprite named '" + sprite.name + "'");
    return;
  }
  transform().setSize({native.width, native.height});
}

void Image::setFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

bool Image::receivesPointer() const { return shown && Graphic::receivesPointer(); }

void Image::draw(DrawContext& ctx) {
  // Tests the image's own opacity, before the button's tint is multiplied in.
  if (!shown || color.a <= 0) return;
  const SpriteDesc* s = sprite ? ctx.sprite(sprite.name) : &plainRect();
  // Null here means a named sprite that was not found; nothing is drawn in its place.
  if (!s) return;
  Color tint = color;
  if (auto* button = gameObject().getComponent<Button>()) tint = multiply(tint, button->tint());
  Vec2 min = rectMin(), size = rectSize();
  // Changes min and size in place, so it must come before the quad is built.
  if (preserveAspect) fitAspect(*s, min, size);
  SpriteQuad q = ctx.quad(transform(), min, size);
  q.tint = toRgba8(tint);
  // Clamped again because fillAmount is a public field that can be set without going through
  // setFillAmount.
  if (filled) ctx.renderer.drawFilled(*s, q, fillMethod, std::clamp(fillAmount, 0.0f, 1.0f));
  else ctx.renderer.drawSprite(*s, q);
}

void Image::reflect(TypeInfo<Image>& t) {
  reflectGraphic(t);
  t.field("sprite", &Image::sprite)
      .field("shown", &Image::shown)
      .field("filled", &Image::filled)
      .field("fillMethod", &Image::fillMethod)
      .field("fillAmount", &Image::fillAmount)
      .range(0, 1)
      .field("preserveAspect", &Image::preserveAspect)
      .method("SetNativeSize", &Image::setNativeSize);
}

TOVENDALE_COMPONENT(Image);

}  // namespace engine
