/*
 * Does the pixel work on pixmaps: conversion from and to SDL surfaces, scaling, trimming,
 * compositing, tinting and growing a mask. fromSurface multiplies colour by alpha and toSurface
 * divides it out again; everything between them works on premultiplied bytes, where no colour
 * exceeds its alpha. That is what lets scaling and blending be plain weighted sums, without dark
 * or coloured fringes at clear edges. New operations here have to keep that rule.
 */
#include "engine/render/detail/Pixmap.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

namespace engine::detail {
namespace {

// The run of source pixels that make up one target pixel. first may be negative and the run may
// pass the far edge; resample clamps the indices.
struct Tap {
  int first = 0;
  std::vector<float> weights;
};

// The weight is 1 at distance 0 and 0 at distances 1 and 2. Between 1 and 2 it dips below zero
// (-0.0625 at 1.5), which keeps edges crisp but can push sums outside the byte range.
float catmullRom(float x) {
  x = std::fabs(x);
  if (x < 1) return (1.5f * x - 2.5f) * x * x + 1;
  if (x < 2) return ((-0.5f * x + 2.5f) * x - 4) * x + 2;
  return 0;
}

// When shrinking, the kernel is widened by the scale so that no source pixel is skipped. From 4
// pixels to 2, the scale is 2 and the support 4, so target 0 has its centre at 0.5 and takes
// source pixels -3 to 4.
std::vector<Tap> taps(int sourceSize, int targetSize) {
  float scale = float(sourceSize) / float(targetSize);
  float widen = std::max(1.f, scale);
  float support = 2 * widen;
  std::vector<Tap> result(targetSize);
  for (int i = 0; i < targetSize; ++i) {
    float centre = (i + 0.5f) * scale - 0.5f;
    Tap& t = result[i];
    t.first = int(std::floor(centre - support)) + 1;
    int last = int(std::ceil(centre + support)) - 1;
    float sum = 0;
    for (int j = t.first; j <= last; ++j) {
      float w = catmullRom((j - centre) / widen);
      t.weights.push_back(w);
      sum += w;
    }
    // Weights that sum to 1 keep a flat area at its own brightness.
    for (float& w : t.weights) w /= sum;
  }
  return result;
}

uint8_t toByte(float v, float hi) { return uint8_t(std::clamp(v, 0.f, hi) + 0.5f); }

// Source-over with a premultiplied source, already scaled by opacity. White at half opacity over
// opaque black has a = 127.5, so half of the target is kept: colour becomes 128 and alpha stays
// 255.
void blendPixel(uint8_t* d, float r, float g, float b, float a) {
  float keep = 1 - a / 255.f;
  d[0] = toByte(r + d[0] * keep, 255);
  d[1] = toByte(g + d[1] * keep, 255);
  d[2] = toByte(b + d[2] * keep, 255);
  d[3] = toByte(a + d[3] * keep, 255);
}

// Bilinear sample in premultiplied space; outside the pixmap is transparent.
void sample(const Pixmap& p, float x, float y, float out[4]) {
  int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  float fx = x - x0, fy = y - y0;
  out[0] = out[1] = out[2] = out[3] = 0;
  for (int k = 0; k < 4; ++k) {
    // The low bit of k picks the right-hand column and the high bit the lower row.
    int sx = x0 + (k & 1), sy = y0 + (k >> 1);
    if (sx < 0 || sy < 0 || sx >= p.width || sy >= p.height) continue;
    float w = ((k & 1) ? fx : 1 - fx) * ((k >> 1) ? fy : 1 - fy);
    const uint8_t* s = p.at(sx, sy);
    for (int c = 0; c < 4; ++c) out[c] += s[c] * w;
  }
}

}  // namespace

// Leaves the caller's surface untouched and frees only its own converted copy. A failed conversion
// gives an empty pixmap.
Pixmap fromSurface(SDL_Surface* surface) {
  assert(surface);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return {};
  Pixmap p(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      const uint8_t* s = row + x * 4;
      uint8_t* d = p.at(x, y);
      for (int c = 0; c < 3; ++c) d[c] = uint8_t((s[c] * s[3] + 127) / 255);
      d[3] = s[3];
    }
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return p;
}

// The caller owns the returned surface. An empty pixmap still gives a surface of at least 1 × 1.
SDL_Surface* toSurface(const Pixmap& p) {
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, std::max(p.width, 1), std::max(p.height, 1), 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  SDL_LockSurface(s);
  for (int y = 0; y < p.height; ++y) {
    uint8_t* row = static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch;
    for (int x = 0; x < p.width; ++x) {
      const uint8_t* src = p.at(x, y);
      uint8_t* d = row + x * 4;
      uint8_t a = src[3];
      // Most pixels are wholly clear or wholly covered: no division for those.
      if (a == 255) {
        std::memcpy(d, src, 4);
        continue;
      }
      // Rounding makes the round trip inexact: 200 at alpha 128 is stored as 100 and comes back as
      // 199. A clear pixel gets zero colour, which avoids dividing by zero.
      for (int c = 0; c < 3; ++c) d[c] = a ? uint8_t(std::min(255, (src[c] * 255 + a / 2) / a)) : 0;
      d[3] = a;
    }
  }
  SDL_UnlockSurface(s);
  return s;
}

// Scales across first, then down. The rows between the two passes stay unclamped floats, so the
// overshoot of the first pass is not cut off before the second has used it.
Pixmap resample(const Pixmap& source, int width, int height) {
  assert(width > 0 && height > 0);
  if (source.empty()) return Pixmap(width, height);
  if (source.width == width && source.height == height) return source;
  std::vector<Tap> across = taps(source.width, width), down = taps(source.height, height);
  std::vector<float> rows(size_t(width) * source.height * 4, 0);
  for (int y = 0; y < source.height; ++y)
    for (int x = 0; x < width; ++x) {
      float* d = &rows[(size_t(y) * width + x) * 4];
      const Tap& t = across[x];
      for (size_t k = 0; k < t.weights.size(); ++k) {
        // Past the border the edge pixel is repeated, so the rim of the picture does not fade.
        const uint8_t* s = source.at(std::clamp(t.first + int(k), 0, source.width - 1), y);
        for (int c = 0; c < 4; ++c) d[c] += s[c] * t.weights[k];
      }
    }
  Pixmap result(width, height);
  for (int y = 0; y < height; ++y) {
    const Tap& t = down[y];
    for (int x = 0; x < width; ++x) {
      float v[4] = {0, 0, 0, 0};
      for (size_t k = 0; k < t.weights.size(); ++k) {
        const float* s = &rows[(size_t(std::clamp(t.first + int(k), 0, source.height - 1)) * width + x) * 4];
        for (int c = 0; c < 4; ++c) v[c] += s[c] * t.weights[k];
      }
      uint8_t* d = result.at(x, y);
      // Alpha comes first because it caps the colours: overshoot must not leave a colour above its
      // alpha.
      d[3] = toByte(v[3], 255);
      for (int c = 0; c < 3; ++c) d[c] = toByte(v[c], d[3]);
    }
  }
  return result;
}

// Pixels with alpha 2 or less do not count as content, so a faint haze cannot hold the box open.
// The bounds start inside out, and right stays -1 when nothing counts, which gives an empty
// pixmap.
Pixmap trimmed(const Pixmap& source) {
  int left = source.width, right = -1, top = source.height, bottom = -1;
  for (int y = 0; y < source.height; ++y)
    for (int x = 0; x < source.width; ++x)
      if (source.at(x, y)[3] > 2) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  if (right < 0) return {};
  Pixmap result(right - left + 1, bottom - top + 1);
  for (int y = 0; y < result.height; ++y)
    std::copy_n(source.at(left, top + y), size_t(result.width) * 4, result.at(0, y));
  return result;
}

void drawOverAt(Pixmap& target, const Pixmap& source, int x, int y, float opacity) {
  // Starting at -y and -x skips what lies off the top and left: with x = -3, source column 3 lands
  // in target column 0.
  for (int sy = std::max(0, -y); sy < source.height && y + sy < target.height; ++sy)
    for (int sx = std::max(0, -x); sx < source.width && x + sx < target.width; ++sx) {
      const uint8_t* s = source.at(sx, sy);
      if (s[3] == 0) continue;
      blendPixel(target.at(x + sx, y + sy), s[0] * opacity, s[1] * opacity, s[2] * opacity, s[3] * opacity);
    }
}

void drawOver(Pixmap& target, const Pixmap& source, float centreX, float centreY, float rotationDegrees, float opacity,
              bool flipX) {
  // An upright picture is placed on whole pixels and copied without sampling, so it stays sharp;
  // its position may shift by up to half a pixel.
  if (rotationDegrees == 0 && !flipX) {
    drawOverAt(target, source, int(std::lround(centreX - source.width / 2.f)),
               int(std::lround(centreY - source.height / 2.f)), opacity);
    return;
  }
  float radians = rotationDegrees * float(M_PI) / 180.f;
  float c = std::cos(radians), s = std::sin(radians);
  float halfW = source.width / 2.f, halfH = source.height / 2.f;
  // Half the size of the turned picture's bounding box: 100 × 20 at 90 degrees gives about 10
  // across and 50 down.
  float extentX = std::fabs(c) * halfW + std::fabs(s) * halfH;
  float extentY = std::fabs(s) * halfW + std::fabs(c) * halfH;
  int x0 = std::max(0, int(std::floor(centreX - extentX))),
      x1 = std::min(target.width, int(std::ceil(centreX + extentX)));
  int y0 = std::max(0, int(std::floor(centreY - extentY))),
      y1 = std::min(target.height, int(std::ceil(centreY + extentY)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // Working back from each target pixel to its place in the source leaves no holes in the
      // turned picture.
      float dx = x + 0.5f - centreX, dy = y + 0.5f - centreY;
      // Inverse of a clockwise rotation on a y-down grid.
      float u = c * dx + s * dy, v = -s * dx + c * dy;
      // Mirroring after undoing the rotation means the picture itself is flipped first and then
      // turned.
      if (flipX) u = -u;
      float px[4];
      sample(source, u + halfW - 0.5f, v + halfH - 0.5f, px);
      if (px[3] <= 0) continue;
      blendPixel(target.at(x, y), px[0] * opacity, px[1] * opacity, px[2] * opacity, px[3] * opacity);
    }
}

// Only the alpha of the old pixels survives, scaled by the alpha of the new colour: 128 under a
// colour of alpha 128 becomes 64.
void recolor(Pixmap& pixmap, Rgba8 color) {
  for (size_t i = 0; i < pixmap.rgba.size(); i += 4) {
    float a = pixmap.rgba[i + 3] * (color.a / 255.f);
    pixmap.rgba[i + 0] = uint8_t(color.r * a / 255.f + 0.5f);
    pixmap.rgba[i + 1] = uint8_t(color.g * a / 255.f + 0.5f);
    pixmap.rgba[i + 2] = uint8_t(color.b * a / 255.f + 0.5f);
    pixmap.rgba[i + 3] = uint8_t(a + 0.5f);
  }
}

// The result is larger by radius on each side, so the mask's pixel (0, 0) sits at (radius, radius)
// and callers must shift by that much.
Pixmap dilated(const Pixmap& mask, int radius) {
  Pixmap result(mask.width + 2 * radius, mask.height + 2 * radius);
  for (int oy = -radius; oy <= radius; ++oy)
    for (int ox = -radius; ox <= radius; ++ox) {
      // Gives the disc a soft rim: with radius 2, offset (1, 1) has full weight and (2, 0) half.
      float weight = std::clamp(radius + 0.5f - std::hypot(float(ox), float(oy)), 0.f, 1.f);
      if (weight <= 0) continue;
      for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) {
          uint8_t a = uint8_t(mask.at(x, y)[3] * weight);
          uint8_t* d = result.at(x + radius + ox, y + radius + oy);
          // Keeps the strongest coverage instead of adding, so overlapping stamps cannot build up.
          // Equal channels make premultiplied white.
          if (a > d[3]) d[0] = d[1] = d[2] = d[3] = a;
        }
    }
  return result;
}

}  // namespace engine::detail
