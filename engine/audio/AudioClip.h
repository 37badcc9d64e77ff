// AudioClip — a reference by name to a clip of content/sounds, as scene files write it.
#pragma once

#include <string>

#include "engine/core/Reflection.h"

namespace engine {

struct AudioClip {
  std::string name;  // empty: no clip
  bool operator==(const AudioClip&) const = default;
  explicit operator bool() const { return !name.empty(); }
};

template <>
struct FieldTraits<AudioClip> : PlainFieldTraits<AudioClip> {
  static const char* name() { return "clip"; }
  static void read(AudioClip& v, const Json& j, LoadContext& ctx, const char* f) {
    if (j.is_null()) return void(v.name.clear());
    if (!j.is_string()) return ctx.error(f, "expected a clip name");
    v.name = j.get<std::string>();
    if (!ctx.assetExists("clip", v.name)) ctx.error(f, "no clip named '" + v.name + "'");
  }
  static Json write(const AudioClip& v) { return v.name.empty() ? Json() : Json(v.name); }
};

}  // namespace engine
