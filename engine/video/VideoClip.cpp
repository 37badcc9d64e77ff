/*
 * Maps clip names to MP4 files in the content folder and registers the existence check for the
 * "video" asset kind.
 */
#include "engine/video/VideoClip.h"

#include "engine/core/Assets.h"
#include "engine/core/World.h"

namespace engine {

std::filesystem::path videoClipPath(const VideoClip& clip) {
  return World::current().contentDir() / "videos" / (clip.name + ".mp4");
}

namespace {

bool videoExists(std::string_view name) {
  // Without a world there is no content folder to search; slashes are refused, keeping names
  // directly inside videos.
  if (!World::exists() || name.empty() || name.find('/') != std::string_view::npos) return false;
  std::error_code error;
  return std::filesystem::is_regular_file(videoClipPath(VideoClip{std::string(name)}), error);
}

[[maybe_unused]] const bool kVideoKind = (assets::registerKind("video", videoExists), true);

}  // namespace
}  // namespace engine
