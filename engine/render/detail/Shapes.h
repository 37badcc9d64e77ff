// Anti-aliased vector shapes drawn from signed distances (coverage = distance to the edge).
#pragma once

#include "engine/render/SpriteDesc.h"
#include "engine/render/detail/Pixmap.h"

namespace engine::detail {

// Draws the shape filling the whole of `target`; corner radius and outline width in pixels.
void drawShape(Pixmap& target, const ShapeStyle& style, float cornerRadiusPixels, float outlinePixels);

}  // namespace engine::detail
