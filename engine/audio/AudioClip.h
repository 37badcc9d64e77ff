// AudioClip — a reference by name to a clip of content/sounds, as scene files write it.
#pragma once

#include "engine/core/AssetRef.h"

namespace engine {

struct ClipAsset {
  static constexpr const char* kAssetKind = "clip";
  static constexpr const char* kAssetNoun = "clip";
  static constexpr const char* kFieldType = "clip";
};
using AudioClip = AssetRef<ClipAsset>;

}  // namespace engine
