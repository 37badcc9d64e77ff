#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/ContentFiles.h"
#include "engine/platform/ImageCodec.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

// The web page is built without FFmpeg, so a video shows as its still picture: the PNG of
// the same name beside it, or in the content's stills/ folder for a bundled video that was
// copied elsewhere (the promotion cache). scripts/web makes one from the first frame of each
// video of the content. It plays as an endless video of that one picture, a frame a second, so a
// player that loops or waits for the next frame behaves as with any video.
struct VideoDecoder::State {
  Picture still;
  int shown = 0;
};

namespace {

std::optional<Picture> readStill(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::optional<PixelImage> image = decodeImage(bytes, file.string());
  if (!image || image->width <= 0 || image->height <= 0) return std::nullopt;
  Picture picture(image->width, image->height);
  const size_t pixels = size_t(image->width) * size_t(image->height);
  for (size_t i = 0; i < pixels; ++i)
    for (int c = 0; c < image->channels && c < 4; ++c)
      picture.rgba[i * 4 + size_t(c)] = image->pixels[i * size_t(image->channels) + size_t(c)];
  return picture;
}

}  // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::open(const std::filesystem::path& path, std::string& error) {
  std::filesystem::path beside = path;
  beside.replace_extension(".png");
  std::optional<Picture> still = readStill(beside);
  if (!still) still = readStill(currentContentDir() / "stills" / beside.filename());
  if (!still) {
    error = "videos are not played in the web page, and it has no still picture " + beside.string();
    return nullptr;
  }
  auto state = std::make_unique<State>();
  state->still = std::move(*still);
  return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(state)));
}

VideoDecoder::VideoDecoder(std::unique_ptr<State> state) : state_(std::move(state)) {}
VideoDecoder::~VideoDecoder() = default;

std::optional<VideoFrame> VideoDecoder::next() {
  return VideoFrame{state_->still, double(state_->shown++)};
}

bool VideoDecoder::rewind() {
  state_->shown = 0;
  return true;
}

int VideoDecoder::width() const { return state_->still.width; }
int VideoDecoder::height() const { return state_->still.height; }
double VideoDecoder::duration() const { return 0; }
bool VideoDecoder::failed() const { return false; }

}  // namespace engine
