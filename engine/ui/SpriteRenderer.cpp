/*
 * Draws one named sprite centred on its object's position, at native size times the world scale;
 * the transform's own size and pivot play no part. An empty or unknown name, or zero opacity,
 * draws nothing.
 */
#include "engine/ui/SpriteRenderer.h"

#include "engine/core/Reflection.h"
#include "engine/ui/Camera.h"

namespace engine {

void SpriteRenderer::draw(DrawContext& ctx) {
  if (!sprite || color.a <= 0) return;
  const SpriteDesc* s = ctx.sprite(sprite.name);
  if (!s) return;
  // A flip makes the size negative. Since the corner passed below is size / -2, it changes side
  // too and the centre stays in place.
  Vec2 size{s->width / kUiUnitsPerWorldUnit * (flipX ? -1 : 1), s->height / kUiUnitsPerWorldUnit * (flipY ? -1 : 1)};
  SpriteQuad q = ctx.quad(transform(), size / -2, size);
  q.tint = toRgba8(color);
  ctx.renderer.drawSprite(*s, q);
}

void SpriteRenderer::reflect(TypeInfo<SpriteRenderer>& t) {
  t.field("sprite", &SpriteRenderer::sprite)
      .field("color", &SpriteRenderer::color)
      .field("sortingOrder", &SpriteRenderer::sortingOrder)
      .field("flipX", &SpriteRenderer::flipX)
      .field("flipY", &SpriteRenderer::flipY);
}

TOVENDALE_COMPONENT(SpriteRenderer);

}  // namespace engine
