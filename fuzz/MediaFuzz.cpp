// libFuzzer target: a downloaded promotion picture or clip, as the cache meets it: decoded as
// an image, as a GIF and as a video (the decoders read files, so the bytes go through one).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/ImageCodec.h"
#include "engine/video/GifDecoder.h"
#include "engine/video/VideoDecoder.h"

namespace {

constexpr int kMostVideoFrames = 8;

const std::filesystem::path& scratch() {
  static std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("tovendale-fuzz-media-" + std::to_string(::getpid()));
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  engine::logging::setCapacity(16);
  engine::decodeImage(std::span<const uint8_t>(bytes, size), "the fuzzed picture");
  std::ofstream(scratch(), std::ios::binary).write(reinterpret_cast<const char*>(bytes), std::streamsize(size));
  std::string error;
  engine::decodeGif(scratch(), error);
  if (auto video = engine::VideoDecoder::open(scratch(), error)) {
    int frames = 0;
    while (frames < kMostVideoFrames && video->next()) ++frames;
  }
  engine::logging::clear();
  return 0;
}
