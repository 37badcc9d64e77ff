// Sprite — a reference by name to a sprite of content/sprites (placeholder art).
#pragma once

#include <string>

#include "engine/core/Reflection.h"

namespace engine {

struct Sprite {
  std::string name;  // empty: no sprite
  bool operator==(const Sprite&) const = default;
  explicit operator bool() const { return !name.empty(); }
};

template <>
struct FieldTraits<Sprite> : AssetNameTraits<Sprite> {
  static const char* name() { return "sprite"; }
  static void read(Sprite& v, const Json& j, LoadContext& ctx, const char* f) {
    AssetNameTraits::read(v, j, ctx, f, "sprite", "sprite");
  }
};

}  // namespace engine
