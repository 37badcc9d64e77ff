// ImageCodec — PNG and JPEG pictures to pixels and back (SDL2_image, libpng, libjpeg).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// Rows top to bottom, `channels` bytes per pixel: 3 (R, G, B) or 4 (R, G, B, A).
struct PixelImage {
  int width = 0, height = 0;
  int channels = 4;
  std::vector<uint8_t> pixels;
};

// Decodes a PNG or JPEG file's bytes into RGBA pixels; nullopt (logged, naming `source`, the
// file the bytes came from) when unreadable.
std::optional<PixelImage> decodeImage(std::span<const uint8_t> bytes, std::string_view source = "a picture");
// Encodes pixels (3 or 4 channels) as PNG bytes; empty (logged) on failure.
std::vector<uint8_t> encodePng(const PixelImage& image);

}  // namespace engine
