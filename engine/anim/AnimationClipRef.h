// AnimationClipRef — a field naming a clip of content/animations (the clip itself is in
// AnimationClip.h).
#pragma once

#include <string>

namespace engine {

// A field naming a clip of content/animations; the loader checks that it exists.
struct AnimationClipRef {
  static constexpr const char* kAssetKind = "animation";
  static constexpr const char* kAssetNoun = "animation clip";
  static constexpr const char* kFieldType = "animation";
  std::string name;  // empty: none
  bool operator==(const AnimationClipRef&) const = default;
  explicit operator bool() const { return !name.empty(); }
};

}  // namespace engine
