// VideoClip — a reference by name to a video of content/videos ("NAME.mp4"), as scene files
// write it.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

struct VideoClip {
  static constexpr const char* kAssetKind = "video";
  static constexpr const char* kAssetNoun = "video";
  static constexpr const char* kFieldType = "video";
  std::string name;  // empty: no clip
  bool operator==(const VideoClip&) const = default;
  explicit operator bool() const { return !name.empty(); }
};

// The file of a clip in the current world's content folder.
std::filesystem::path videoClipPath(const VideoClip& clip);

}  // namespace engine
