// Anti-aliased vector shapes drawn from signed distances (coverage = distance to the edge).
#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/SpriteDesc.h"
#include "engine/render/detail/Pixmap.h"

namespace engine::detail {

// How the shape drawn in a box of that many pixels repeats as it turns.
TurnSymmetry turnSymmetry(const ShapeStyle& style, float widthPixels, float heightPixels);

// The fill of a shape that repeats as it turns, drawn with no edge over the whole of
// `target`, the shape's turning centre at its centre: what every turned copy of the shape
// (widthPixels × heightPixels) shows inside its outline.
void drawTurnFill(Pixmap& target, const ShapeStyle& style, float widthPixels, float heightPixels);

// Draws the shape filling the whole of `target`; corner radius and outline width in pixels.
void drawShape(Pixmap& target, const ShapeStyle& style, float cornerRadiusPixels, float outlinePixels);

}  // namespace engine::detail
