// VideoClip — a reference by name to a video of content/videos ("NAME.mp4"), as scene files
// write it.
#pragma once

#include <filesystem>

#include "engine/core/AssetRef.h"

namespace engine {

struct VideoAsset {
  static constexpr const char* kAssetKind = "video";
  static constexpr const char* kAssetNoun = "video";
  static constexpr const char* kFieldType = "video";
};
using VideoClip = AssetRef<VideoAsset>;

// The file of a clip in the current world's content folder.
std::filesystem::path videoClipPath(const VideoClip& clip);

}  // namespace engine
