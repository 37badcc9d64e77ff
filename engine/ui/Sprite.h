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
struct FieldTraits<Sprite> : PlainFieldTraits<Sprite> {
  static const char* name() { return "sprite"; }
  static void read(Sprite& v, const Json& j, LoadContext& ctx, const char* f) {
    if (j.is_null()) return void(v.name.clear());
    if (!j.is_string()) return ctx.error(f, "expected a sprite name");
    v.name = j.get<std::string>();
    if (!ctx.assetExists("sprite", v.name)) ctx.error(f, "no sprite named '" + v.name + "'");
  }
  static Json write(const Sprite& v) { return v.name.empty() ? Json() : Json(v.name); }
};

}  // namespace engine
