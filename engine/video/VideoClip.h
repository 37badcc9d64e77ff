// VideoClip — a reference by name to a video of content/videos ("NAME.mp4"), as scene files
// write it.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Reflection.h"

namespace engine {

struct VideoClip {
  std::string name;  // empty: no clip
  bool operator==(const VideoClip&) const = default;
  explicit operator bool() const { return !name.empty(); }
};

// The file of a clip in the current world's content folder.
std::filesystem::path videoClipPath(const VideoClip& clip);

template <>
struct FieldTraits<VideoClip> : AssetNameTraits<VideoClip> {
  static const char* name() { return "video"; }
  static void read(VideoClip& v, const Json& j, LoadContext& ctx, const char* f) {
    AssetNameTraits::read(v, j, ctx, f, "video", "video");
  }
};

}  // namespace engine
