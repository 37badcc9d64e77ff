// VideoDecoder — reads the pictures of a video file (MP4 and the other containers FFmpeg
// knows) one frame at a time, as RGBA at the video's own size.
//
// Used from one thread at a time; the video player drives it from the frame loop.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Picture.h"

namespace engine {

struct VideoFrame {
  Picture picture;
  double seconds = 0;  // presentation time from the start of the video
};

class VideoDecoder {
 public:
  // Opens the file and its first video stream; nullptr with `error` set when it cannot.
  static std::unique_ptr<VideoDecoder> open(const std::filesystem::path& path, std::string& error);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  // The next picture in presentation order; nothing at the end of the video or on a damaged
  // packet that cannot be decoded (then `failed()` is set).
  std::optional<VideoFrame> next();
  // Goes back to the first picture.
  bool rewind();
  int width() const;   // pixels
  int height() const;  // pixels
  // Seconds, or 0 when the container does not say.
  double duration() const;
  bool failed() const;

 private:
  struct State;
  explicit VideoDecoder(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace engine
