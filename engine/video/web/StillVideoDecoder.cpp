#include "engine/video/VideoDecoder.h"

namespace engine {

// The web page is built without FFmpeg; promotions show their still picture instead.
struct VideoDecoder::State {};

std::unique_ptr<VideoDecoder> VideoDecoder::open(const std::filesystem::path& path, std::string& error) {
  error = "videos are not played in the web page";
  return nullptr;
}

VideoDecoder::VideoDecoder(std::unique_ptr<State> state) : state_(std::move(state)) {}
VideoDecoder::~VideoDecoder() = default;
std::optional<VideoFrame> VideoDecoder::next() { return std::nullopt; }
bool VideoDecoder::rewind() { return false; }
int VideoDecoder::width() const { return 0; }
int VideoDecoder::height() const { return 0; }
double VideoDecoder::duration() const { return 0; }
bool VideoDecoder::failed() const { return true; }

}  // namespace engine
