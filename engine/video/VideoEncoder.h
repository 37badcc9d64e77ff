// VideoEncoder — writes pictures as an MP4 video (MPEG-4 part 2, which every FFmpeg build
// can encode), for tests and for the tool that makes the bundled promotion clips.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Picture.h"

namespace engine {

class VideoEncoder {
 public:
  // Creates `path` for width × height pictures (even sizes) at `framesPerSecond`; nullptr
  // with `error` set when it cannot.
  static std::unique_ptr<VideoEncoder> create(const std::filesystem::path& path, int width, int height,
                                              int framesPerSecond, std::string& error);
  ~VideoEncoder();
  VideoEncoder(const VideoEncoder&) = delete;
  VideoEncoder& operator=(const VideoEncoder&) = delete;

  // Appends one picture (scaled to the video's size when it differs).
  bool add(const Picture& picture);
  // Flushes and closes the file; false when something could not be written.
  bool finish();

 private:
  struct State;
  explicit VideoEncoder(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace engine
