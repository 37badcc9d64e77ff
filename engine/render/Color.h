// Color — an 8-bit RGBA colour with straight (not premultiplied) alpha.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color {
  uint8_t r = 255, g = 255, b = 255, a = 255;  // a is opacity: 0 transparent, 255 opaque

  static constexpr Color white() { return {255, 255, 255, 255}; }
  static constexpr Color black() { return {0, 0, 0, 255}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  // The same colour with opacity 0..1 multiplied in.
  constexpr Color withOpacity(float opacity) const {
    float o = opacity < 0 ? 0 : (opacity > 1 ? 1 : opacity);
    return {r, g, b, static_cast<uint8_t>(a * o + 0.5f)};
  }
  friend constexpr bool operator==(Color, Color) = default;
};

// Parses "#rgb", "#rrggbb" or "#rrggbbaa"; nothing when malformed.
std::optional<Color> parseColor(std::string_view hex);

}  // namespace engine
