// Sprite — a reference by name to a sprite of content/sprites (placeholder art).
#pragma once

#include <string>

namespace engine {

struct Sprite {
  static constexpr const char* kAssetKind = "sprite";
  static constexpr const char* kAssetNoun = "sprite";
  static constexpr const char* kFieldType = "sprite";
  std::string name;  // empty: no sprite
  bool operator==(const Sprite&) const = default;
  explicit operator bool() const { return !name.empty(); }
};

}  // namespace engine
