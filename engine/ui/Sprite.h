// Sprite — a reference by name to a sprite of content/sprites (placeholder art).
#pragma once

#include "engine/core/AssetRef.h"

namespace engine {

struct SpriteAsset {
  static constexpr const char* kAssetKind = "sprite";
  static constexpr const char* kAssetNoun = "sprite";
  static constexpr const char* kFieldType = "sprite";
};
using Sprite = AssetRef<SpriteAsset>;

}  // namespace engine
