// Premultiplied RGBA pixel buffers and the few operations the rasteriser needs.
#pragma once

#include "engine/render/Rgba8.h"

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace engine::detail {

struct Pixmap {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // premultiplied, row-major, 4 bytes per pixel

  Pixmap() = default;
  Pixmap(int w, int h) : width(w), height(h), rgba(size_t(w) * size_t(h) * 4, 0) {}
  uint8_t* at(int x, int y) { return rgba.data() + (size_t(y) * width + x) * 4; }
  const uint8_t* at(int x, int y) const { return rgba.data() + (size_t(y) * width + x) * 4; }
  bool empty() const { return width <= 0 || height <= 0; }
};

// Copies any SDL surface (straight alpha) into a premultiplied pixmap.
Pixmap fromSurface(SDL_Surface* surface);
// A new straight-alpha SDL_PIXELFORMAT_RGBA32 surface; the caller frees it.
SDL_Surface* toSurface(const Pixmap& pixmap);
// Resized copy (Catmull-Rom, widened when shrinking so it averages).
Pixmap resample(const Pixmap& source, int width, int height);
// The smallest sub-rectangle holding every visible pixel (empty when none).
Pixmap trimmed(const Pixmap& source);
// Draws `source` over `target` centred at (centreX, centreY) target pixels, rotated clockwise.
void drawOver(Pixmap& target, const Pixmap& source, float centreX, float centreY, float rotationDegrees, float opacity,
              bool flipX);
// Draws `source` over `target` with its top-left corner at whole pixel (x, y).
void drawOverAt(Pixmap& target, const Pixmap& source, int x, int y, float opacity = 1);
// Replaces the colour of every pixel by `color`, keeping coverage (alpha × color.a).
void recolor(Pixmap& pixmap, Rgba8 color);
// Grows the covered area by radiusPixels (for outlines around letters), padding the buffer.
Pixmap dilated(const Pixmap& mask, int radiusPixels);

}  // namespace engine::detail
