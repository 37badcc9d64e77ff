// SpriteDesc — one placeholder sprite as described in content/sprites/*.json.
//
// A sprite is a colour emoji glyph, a vector shape, an image file or a stack of other
// sprites. Its native size is its size in uiUnits. Descriptors are owned by the
// SpriteLibrary and never move, so a `const SpriteDesc*` stays valid while the library lives.
#pragma once

#include "engine/render/Picture.h"
#include "engine/render/Rgba8.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class SpriteKind { Emoji, Shape, Image, Stack };
enum class ShapeKind { Rect, RoundRect, Ellipse, Circle, Triangle, Star, Heart };
enum class GradientKind { None, Vertical, Radial };

struct SpriteLabel {
  std::string text;  // empty: no label
  Rgba8 color = Rgba8::white();
  float size = 0;      // letter height in uiUnits; 0 picks one from the sprite's height
  bool shadow = true;  // a soft drop shadow under the letters
};

struct ShapeStyle {
  ShapeKind kind = ShapeKind::RoundRect;
  Rgba8 fill = Rgba8::white();
  Rgba8 fill2 = Rgba8::white();  // bottom (vertical) or rim (radial) colour of the gradient
  GradientKind gradient = GradientKind::None;
  Rgba8 outline = Rgba8::clear();
  float outlineWidth = 0;  // uiUnits
  float cornerRadius = 0;  // uiUnits, round rectangles only
  float shine = 0;         // 0..1 opacity of a glossy highlight on the upper half
};

struct SpriteDesc;

struct StackLayer {
  const SpriteDesc* sprite = nullptr;  // a library sprite or the inline one below
  std::unique_ptr<SpriteDesc> inlineSprite;
  float x = 0, y = 0;  // centre offset from the stack's centre, uiUnits (y down)
  float scale = 1;
  float rotationDegrees = 0;  // clockwise on screen
  float opacity = 1;
  bool flipX = false;
};

struct SpriteDesc {
  std::string name;
  std::string file;  // descriptor file it came from, for messages
  SpriteKind kind = SpriteKind::Shape;
  float width = 0, height = 0;  // native size, uiUnits
  std::string emoji;            // UTF-8 glyph sequence (Emoji)
  ShapeStyle shape;             // Shape, and the fallback look of Emoji/Image
  SpriteLabel label;            // drawn on shapes; the fallback text of Emoji/Image
  std::string imagePath;        // absolute path (Image)
  // Pixels made at run time (Image); replaced as a whole, with `revision` counting the changes.
  std::shared_ptr<const Picture> picture;
  uint64_t revision = 0;
  std::vector<StackLayer> layers;  // bottom first (Stack)
};

}  // namespace engine
