// Rasterizer — draws sprites and text into RGBA surfaces at a given pixel size.
//
// Shapes are anti-aliased from their signed distance, labels use DejaVu Sans Bold (Noto Sans
// CJK Bold for Japanese and Chinese; Arabic shaped right to left), emoji
// come from Noto Color Emoji (a 109 px bitmap strike, resampled to the wanted size).
// A missing font, glyph or image falls back to a coloured tile with the sprite's label,
// so content problems show on screen instead of crashing.
#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/Rgba8.h"
#include "engine/render/SpriteDesc.h"

#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

struct FontFiles {
  std::string label = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  std::string emoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
  std::string cjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
};

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

enum class TextAlign { Left, Center, Right };

struct TextRequest {
  std::string_view text;  // UTF-8; '\n' breaks lines
  int pixelSize = 32;     // letter size (em) in output pixels
  Rgba8 color = Rgba8::white();
  Rgba8 outline = Rgba8::clear();
  int outlinePixels = 0;
  int wrapPixels = 0;  // line width to wrap at; 0 breaks only at '\n'
  TextAlign align = TextAlign::Center;
};

class Rasterizer {
 public:
  explicit Rasterizer(FontFiles fonts = {});
  ~Rasterizer();
  Rasterizer(const Rasterizer&) = delete;
  Rasterizer& operator=(const Rasterizer&) = delete;

  // `sprite` filling a new straight-alpha RGBA32 surface of pixelWidth × pixelHeight.
  SurfacePtr rasterize(const SpriteDesc& sprite, int pixelWidth, int pixelHeight);
  // `sprite` at pixelWidth × pixelHeight turned clockwise by `degrees` about its centre
  // (mirrored left to right first when flipX), on a new surface just large enough, whose
  // centre is the sprite's centre.
  SurfacePtr rasterizeTurned(const SpriteDesc& sprite, int pixelWidth, int pixelHeight, float degrees, bool flipX);
  // For a sprite that repeats as it turns: what its turned copies at pixelWidth ×
  // pixelHeight show inside their outline, on a square surface of `side` pixels with the
  // turning centre at its centre; null for other sprites.
  SurfacePtr rasterizeTurnFill(const SpriteDesc& sprite, int pixelWidth, int pixelHeight, int side);
  // How `sprite` drawn at that many pixels repeats as it turns.
  static TurnSymmetry turnSymmetry(const SpriteDesc& sprite, float pixelWidth, float pixelHeight);
  // The text block padded by outlinePixels on every side; null when there is nothing to draw.
  SurfacePtr renderText(const TextRequest& request);
  // Size of the text block in pixels, without outline.
  PixelSize measureText(std::string_view text, int pixelSize, int wrapPixels = 0);
  // The largest letter size ≤ pixelSize at which the block fits maxWidth × maxHeight pixels
  // and no word is wider than maxWidth (a word is never broken across lines).
  int fitTextSize(std::string_view text, int pixelSize, int maxWidth, int maxHeight, int wrapPixels = 0);
  // False when the font file could not be opened (text then draws nothing, emoji fall back).
  bool hasLabelFont();
  bool hasEmojiFont();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
