// AnimationClipRef — a field naming a clip of content/animations (the clip itself is in
// AnimationClip.h).
#pragma once

#include "engine/core/AssetRef.h"

namespace engine {

// A field naming a clip of content/animations; the loader checks that it exists.
struct AnimationAsset {
  static constexpr const char* kAssetKind = "animation";
  static constexpr const char* kAssetNoun = "animation clip";
  static constexpr const char* kFieldType = "animation";
};
using AnimationClipRef = AssetRef<AnimationAsset>;

}  // namespace engine
