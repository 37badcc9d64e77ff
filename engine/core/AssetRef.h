// AssetRef — a field naming an asset of content (a sprite, a sound, a clip, a video), as
// scene files write it; the loader checks that an asset of that kind and name exists.
// Each kind is a tag with its names for the loader and the messages:
//
//   struct SpriteAsset {
//     static constexpr const char* kAssetKind = "sprite";  // the kind assets::exists() knows
//     static constexpr const char* kAssetNoun = "sprite";  // what a message calls one
//     static constexpr const char* kFieldType = "sprite";  // the field's type in dumps and checks
//   };
//   using Sprite = AssetRef<SpriteAsset>;
#pragma once

#include <string>

namespace engine {

template <class Kind>
struct AssetRef {
  static constexpr const char* kAssetKind = Kind::kAssetKind;
  static constexpr const char* kAssetNoun = Kind::kAssetNoun;
  static constexpr const char* kFieldType = Kind::kFieldType;
  std::string name;  // empty: none
  bool operator==(const AssetRef&) const = default;
  explicit operator bool() const { return !name.empty(); }
};

}  // namespace engine
