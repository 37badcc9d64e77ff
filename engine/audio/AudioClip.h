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
struct FieldTraits<AudioClip> : AssetNameTraits<AudioClip> {
  static const char* name() { return "clip"; }
  static void read(AudioClip& v, const Json& j, LoadContext& ctx, const char* f) {
    AssetNameTraits::read(v, j, ctx, f, "clip", "clip");
  }
};

}  // namespace engine
