#include "engine/render/detail/Shapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <system_error>
#include <thread>
#include <vector>

namespace engine::detail {
namespace {

struct V2 {
  float x, y;
};
V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
V2 operator*(V2 a, float k) { return {a.x * k, a.y * k}; }
float dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
float length(V2 a) { return std::sqrt(dot(a, a)); }

float box(V2 p, float hw, float hh) {
  V2 d{std::fabs(p.x) - hw, std::fabs(p.y) - hh};
  V2 outside{std::max(d.x, 0.f), std::max(d.y, 0.f)};
  return length(outside) + std::min(std::max(d.x, d.y), 0.f);
}

float ellipse(V2 p, float rx, float ry) {
  V2 q{p.x / rx, p.y / ry};
  float k0 = length(q);
  float k1 = length({p.x / (rx * rx), p.y / (ry * ry)});
  // k1 is zero at the centre, where the quotient below would be 0/0, so the depth to the nearest
  // rim is returned instead.
  if (k1 == 0) return -std::min(rx, ry);
  return k0 * (k0 - 1) / k1;
}

// Keeps the smallest squared distance to the three edges and takes one root at the end. The sign
// flips at each edge crossed on one side of p, so an odd count, meaning inside, leaves s negative.
float triangle(V2 p, V2 a, V2 b, V2 c) {
  V2 v[3] = {a, b, c};
  float d = dot(p - a, p - a), s = 1;
  for (int i = 0, j = 2; i < 3; j = i, ++i) {
    V2 e = v[j] - v[i], w = p - v[i];
    V2 nearest = w - e * std::clamp(dot(w, e) / dot(e, e), 0.f, 1.f);
    d = std::min(d, dot(nearest, nearest));
    bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

// Five-pointed star pointing up (y up), outer radius r, inner ratio rf.
float star(V2 p, float r, float rf) {
  // Mirroring p across x = 0 and the lines normal to k1 and k2 folds all ten edges onto one, so
  // only that edge is measured.
  const V2 k1{0.809016994f, -0.587785252f}, k2{-k1.x, k1.y};
  p.x = std::fabs(p.x);
  p = p - k1 * (2 * std::max(dot(k1, p), 0.f));
  p = p - k2 * (2 * std::max(dot(k2, p), 0.f));
  p.x = std::fabs(p.x);
  p.y -= r;
  V2 ba = V2{-k1.y, k1.x} * rf - V2{0, 1};
  float h = std::clamp(dot(p, ba) / dot(ba, ba), 0.f, r);
  V2 q = p - ba * h;
  return length(q) * (p.y * ba.x - p.x * ba.y > 0 ? 1.f : -1.f);
}

// Heart with its point at the origin, lobes up to y = 1.104 (y up), unit scale.
float heart(V2 p) {
  p.x = std::fabs(p.x);
  // Past the line x + y = 1 the lobe is nearest, a circle about (0.25, 0.75). Elsewhere it is
  // either the notch at (0, 1) or the straight side x = y, where (m, m) is the closest point.
  if (p.y + p.x > 1) return length(p - V2{0.25f, 0.75f}) - std::sqrt(2.f) / 4;
  float m = 0.5f * std::max(p.x + p.y, 0.f);
  float d = std::min(dot(p - V2{0, 1}, p - V2{0, 1}), dot(p - V2{m, m}, p - V2{m, m}));
  return std::sqrt(d) * (p.x - p.y > 0 ? 1.f : -1.f);
}

constexpr float kStarWidth = 1.9021f, kStarHeight = 1.8090f;  // per unit outer radius
constexpr float kHeartWidth = 1.2071f, kHeartHeight = 1.1036f;

// Signed distance in pixels from pixel-centre offset p (from the target's centre, y down),
// plus the shape's vertical extent for gradients.
struct Outline {
  ShapeKind kind;
  float hw, hh, radius;
  float top, bottom;  // vertical extent, pixels from the centre
  float unit = 1;     // star radius or heart scale
  float centreY = 0;
  V2 tri[3]{};

  Outline(ShapeKind k, float w, float h, float r) : kind(k), hw(w / 2), hh(h / 2), radius(r), top(-hh), bottom(hh) {
    switch (kind) {
      case ShapeKind::Circle: top = -std::min(hw, hh), bottom = -top; break;
      case ShapeKind::Star:
        unit = std::min(w / kStarWidth, h / kStarHeight);
        // The star reaches 1 above its centre but only 0.809 below, so it moves down by half the
        // difference to centre its box. In a 100 by 100 target, unit is 52.6 and centreY 5.0,
        // putting the tip at -47.6, the same as top.
        centreY = 0.0955f * unit;
        top = -kStarHeight * unit / 2, bottom = -top;
        break;
      case ShapeKind::Heart:
        unit = std::min(w / kHeartWidth, h / kHeartHeight);
        top = -kHeartHeight * unit / 2, bottom = -top;
        break;
      case ShapeKind::Triangle: setTriangle(); break;
      default: break;
    }
  }

  // Rounded corners: the triangle shrunk about its incentre, then grown back by the radius.
  void setTriangle() {
    // For a 60 by 40 target and radius 6: side = 50, inradius = 1200 / 80 = 15, k = 0.6 and cy =
    // 5. The base moves from 20 to 14, and distance() subtracts the radius to bring it back to 20.
    float side = std::hypot(hw, 2 * hh);
    float inradius = 2 * hw * hh / (hw + side);
    // With a positive inradius this cap keeps k at 0.1 or more, so the edges that triangle()
    // divides by do not shrink to nothing.
    radius = std::min(radius, inradius * 0.9f);
    float k = (inradius - radius) / inradius, cy = hh - inradius;
    V2 corners[3] = {{0, -hh}, {hw, hh}, {-hw, hh}};
    for (int i = 0; i < 3; ++i) tri[i] = {corners[i].x * k, cy + (corners[i].y - cy) * k};
  }

  float distance(V2 p) const {
    switch (kind) {
      case ShapeKind::Rect: return box(p, hw, hh);
      case ShapeKind::RoundRect: return box(p, hw - radius, hh - radius) - radius;
      case ShapeKind::Ellipse: return ellipse(p, hw, hh);
      case ShapeKind::Circle: return length(p) - std::min(hw, hh);
      case ShapeKind::Triangle: return triangle(p, tri[0], tri[1], tri[2]) - radius;
      case ShapeKind::Star: {
        float r = std::min(radius, unit * 0.3f);
        return star({p.x, -(p.y - centreY)}, unit - r * 1.4f, 0.5f) - r;
      }
      case ShapeKind::Heart: return heart({p.x / unit, (kHeartHeight / 2) - p.y / unit}) * unit;
    }
    // An unmatched kind counts as outside, so drawShape skips the pixel.
    return 1;
  }

  // 0 at the centre, 1 on the rim.
  float radial(V2 p) const {
    if (kind == ShapeKind::Rect || kind == ShapeKind::RoundRect || kind == ShapeKind::Ellipse)
      return std::min(1.f, length({p.x / hw, p.y / hh}));
    // A star's gradient is centred on the star itself (which sits a little below the box's
    // centre), so the star looks the same after each fifth of a turn.
    return std::min(1.f, length({p.x, p.y - centreY}) / std::max(bottom, 1.f));
  }
};

float coverage(float distance) { return std::clamp(0.5f - distance, 0.f, 1.f); }

float mix(float a, float b, float t) { return a + (b - a) * t; }

struct Straight {
  float r, g, b, a;  // 0..255
};

Straight mix(Rgba8 a, Rgba8 b, float t) {
  return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), mix(a.a, b.a, t)};
}

// A glossy band on the upper part of the fill, brightest at the top.
float shineAt(float shine, float fromTop, float insideInset) {
  if (shine <= 0 || fromTop > 0.5f) return 0;
  float fade = std::clamp((0.5f - fromTop) / 0.08f, 0.f, 1.f);
  return shine * (1 - fromTop) * fade * insideInset;
}

}  // namespace

TurnSymmetry turnSymmetry(const ShapeStyle& style, float width, float height) {
  if (style.shine > 0 || (style.gradient != GradientKind::None && style.gradient != GradientKind::Radial)) return {};
  if (style.kind == ShapeKind::Circle) return {0, 0};
  if (style.kind != ShapeKind::Star) return {};
  return {72, Outline(style.kind, width, height, 0).centreY};
}

namespace {

// Shapes at least this many pixels are drawn in bands on several threads: a background or a
// glow the size of the screen is the largest part of the first frame of a scene.
constexpr size_t kPixelsForThreads = 256 * 256;
constexpr unsigned kMostThreads = 4;

void drawShapeRows(Pixmap& target, const ShapeStyle& style, const Outline& shape, float outlineWidth, int firstRow,
                   int endRow) {
  float inset = outlineWidth + std::min(target.width, target.height) * 0.07f;
  float span = std::max(shape.bottom - shape.top, 1.f);
  for (int y = firstRow; y < endRow; ++y) {
    float py = y + 0.5f - target.height / 2.f;
    float fromTop = std::clamp((py - shape.top) / span, 0.f, 1.f);
    for (int x = 0; x < target.width; ++x) {
      V2 p{x + 0.5f - target.width / 2.f, py};
      float d = shape.distance(p);
      if (d >= 0.5f) continue;
      float all = coverage(d), inner = coverage(d + outlineWidth);
      float t = style.gradient == GradientKind::Radial ? shape.radial(p) : fromTop;
      Straight fill =
          style.gradient == GradientKind::None ? mix(style.fill, style.fill, 0) : mix(style.fill, style.fill2, t);
      float gloss = shineAt(style.shine, fromTop, coverage(d + inset));
      fill.r = mix(fill.r, 255, gloss), fill.g = mix(fill.g, 255, gloss), fill.b = mix(fill.b, 255, gloss);
      float fillA = fill.a / 255.f * inner, lineA = style.outline.a / 255.f * (all - inner);
      uint8_t* out = target.at(x, y);
      out[0] = uint8_t(std::min(255.f, fill.r * fillA + style.outline.r * lineA + 0.5f));
      out[1] = uint8_t(std::min(255.f, fill.g * fillA + style.outline.g * lineA + 0.5f));
      out[2] = uint8_t(std::min(255.f, fill.b * fillA + style.outline.b * lineA + 0.5f));
      out[3] = uint8_t(std::min(255.f, (fillA + lineA) * 255 + 0.5f));
    }
  }
}

}  // namespace

void drawTurnFill(Pixmap& target, const ShapeStyle& style, float widthPixels, float heightPixels) {
  const Outline shape(style.kind, widthPixels, heightPixels, 0);
  for (int y = 0; y < target.height; ++y) {
    for (int x = 0; x < target.width; ++x) {
      // The radial measure of the shape's own pixel that lies this far from its centre.
      V2 p{x + 0.5f - target.width / 2.f, y + 0.5f - target.height / 2.f + shape.centreY};
      float t = style.gradient == GradientKind::Radial ? shape.radial(p) : 0;
      Straight fill = mix(style.fill, style.gradient == GradientKind::Radial ? style.fill2 : style.fill, t);
      float a = fill.a / 255.f;
      uint8_t* out = target.at(x, y);
      out[0] = uint8_t(std::min(255.f, fill.r * a + 0.5f));
      out[1] = uint8_t(std::min(255.f, fill.g * a + 0.5f));
      out[2] = uint8_t(std::min(255.f, fill.b * a + 0.5f));
      out[3] = uint8_t(std::min(255.f, a * 255 + 0.5f));
    }
  }
}

void drawShape(Pixmap& target, const ShapeStyle& style, float cornerRadius, float outlineWidth) {
  const Outline shape(style.kind, float(target.width), float(target.height), cornerRadius);
  const size_t pixels = size_t(target.width) * size_t(target.height);
  const unsigned threads =
      pixels < kPixelsForThreads ? 1 : std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
  if (threads == 1) return drawShapeRows(target, style, shape, outlineWidth, 0, target.height);
  // Each band writes its own rows only.
  std::vector<std::thread> bands;
  const int rows = (target.height + int(threads) - 1) / int(threads);
  for (int first = rows; first < target.height; first += rows) {
    const int end = std::min(first + rows, target.height);
    try {
      bands.emplace_back(drawShapeRows, std::ref(target), std::cref(style), std::cref(shape), outlineWidth, first, end);
    } catch (const std::system_error&) {
      drawShapeRows(target, style, shape, outlineWidth, first, end);  // no thread to be had: here, then
    }
  }
  drawShapeRows(target, style, shape, outlineWidth, 0, std::min(rows, target.height));
  for (std::thread& band : bands) band.join();
}

}  // namespace engine::detail
