/*
 * Reads a '#' colour string digit by digit and gives nothing for another length or a character
 * that is not hexadecimal.
 */
#include "engine/render/Rgba8.h"

namespace engine {
namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Rgba8> parseColor(std::string_view hex) {
  if (hex.empty() || hex[0] != '#') return std::nullopt;
  hex.remove_prefix(1);
  int digits[8];
  if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
  for (size_t i = 0; i < hex.size(); ++i) {
    digits[i] = hexDigit(hex[i]);
    if (digits[i] < 0) return std::nullopt;
  }
  // A single digit d stands for the pair dd, and d * 16 + d is d * 17: 'f' gives 255, '8' gives
  // 136.
  if (hex.size() == 3) return Rgba8{uint8_t(digits[0] * 17), uint8_t(digits[1] * 17), uint8_t(digits[2] * 17), 255};
  auto byte = [&](int i) { return uint8_t(digits[i * 2] * 16 + digits[i * 2 + 1]); };
  return Rgba8{byte(0), byte(1), byte(2), hex.size() == 8 ? byte(3) : uint8_t(255)};
}

}  // namespace engine
