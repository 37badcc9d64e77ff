// Rgba8 — an 8-bit RGBA colour for drawing with straight (not premultiplied) alpha.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Rgba8 {
  uint8_t r = 255, g = 255, b = 255, a = 255;  // a is opacity: 0 transparent, 255 opaque

  static constexpr Rgba8 white() { return {255, 255, 255, 255}; }
  static constexpr Rgba8 black() { return {0, 0, 0, 255}; }
  static constexpr Rgba8 clear() { return {0, 0, 0, 0}; }
  // The same colour with opacity 0..1 multiplied in.
  constexpr Rgba8 withOpacity(float opacity) const {
    float o = opacity < 0 ? 0 : (opacity > 1 ? 1 : opacity);
    return {r, g, b, static_cast<uint8_t>(a * o + 0.5f)};
  }
  friend constexpr bool operator==(Rgba8, Rgba8) = default;
};

// The 8-bit form of a float colour (0..1 per channel, as content and components hold it).
constexpr Rgba8 toRgba8(float r, float g, float b, float a) {
  auto c = [](float v) { return static_cast<uint8_t>((v < 0 ? 0 : v > 1 ? 1 : v) * 255 + 0.5f); };
  return {c(r), c(g), c(b), c(a)};
}

// Parses "#rgb", "#rrggbb" or "#rrggbbaa"; nothing when malformed.
std::optional<Rgba8> parseColor(std::string_view hex);

}  // namespace engine
