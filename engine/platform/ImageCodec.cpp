/*
 * Turns PNG and JPEG bytes into RGBA pixels and pixels back into PNG bytes, using SDL_image.
 * Decoding first reads the picture's size straight from the header in checkHeader(), and only an
 * accepted picture goes on to the decoder and the conversion to four channels. Encoding wraps the
 * caller's pixels in a surface and lets SDL_image write through VectorSink into a vector. Failures
 * are logged and come back as nullopt or an empty vector.
 */
#include "engine/platform/ImageCodec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Larger pictures are refused before they are decoded (4096 × 4096 is 64 MB of pixels).
constexpr uint32_t kMaxPictureSide = 4096;

// Does no bounds check: callers make sure that `at + bytes` lies within the span. The bytes 0x01
// 0x2C give 1 * 256 + 44 = 300.
uint32_t bigEndian(std::span<const uint8_t> b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | b[at + i];
  return v;
}

// The width and height a JPEG's frame header announces, or 0, 0 when none is found.
std::pair<uint32_t, uint32_t> jpegSize(std::span<const uint8_t> b) {
  // Starts behind the two-byte start marker and hops from segment to segment. The loop condition
  // keeps `at + 8`, the last byte read for a frame, inside the data.
  size_t at = 2;
  while (at + 9 < b.size()) {
    if (b[at] != 0xFF) return {0, 0};
    uint8_t marker = b[at + 1];
    uint32_t length = bigEndian(b, at + 2, 2);
    // C0 to CF are frame headers except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
    // coding settings). In a frame the height at offset 5 comes before the width at offset 7.
    bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) return {bigEndian(b, at + 7, 2), bigEndian(b, at + 5, 2)};
    // The length counts its own two bytes but not the marker's, hence the 2: a segment at 2 with
    // length 16 leads to 20. Even a length of 0 moves on, so the loop ends.
    at += 2 + length;
  }
  return {0, 0};
}

// "" when the bytes start like a PNG or JPEG of an acceptable size (its loader type in
// `type`), else what is wrong.
std::string checkHeader(std::span<const uint8_t> b, const char*& type) {
  static constexpr uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  uint32_t width = 0, height = 0;
  // The 8-byte signature is followed by the first chunk's length and type, 4 bytes apiece, so the
  // width starts at 16 and the height at 20. That takes 24 bytes.
  if (b.size() >= 24 && std::equal(kPng, kPng + 8, b.begin())) {
    type = "PNG";
    width = bigEndian(b, 16, 4);
    height = bigEndian(b, 20, 4);
  } else if (b.size() >= 4 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) {
    type = "JPG";
    std::tie(width, height) = jpegSize(b);
  } else {
    return "neither a PNG nor a JPEG";
  }
  if (width == 0 || height == 0) return "no picture size in its header";
  // A side of exactly 4096 passes; 4097 is refused.
  if (width > kMaxPictureSide || height > kMaxPictureSide)
    return "a picture of " + std::to_string(width) + " x " + std::to_string(height) + " is too large";
  return "";
}

// An SDL stream that appends what is written to a byte vector.
struct VectorSink {
  static SDL_RWops* open(std::vector<uint8_t>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    // Only a pointer is kept, so the vector has to outlive the stream; closing frees the stream
    // and leaves the vector alone.
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* r) -> Sint64 { return static_cast<Sint64>(bytes(r).size()); };
    rw->seek = [](SDL_RWops* r, Sint64, int) -> Sint64 { return static_cast<Sint64>(bytes(r).size()); };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* r, const void* p, size_t size, size_t n) -> size_t {
      auto* b = static_cast<const uint8_t*>(p);
      bytes(r).insert(bytes(r).end(), b, b + size * n);
      return n;
    };
    rw->close = [](SDL_RWops* r) -> int {
      SDL_FreeRW(r);
      return 0;
    };
    return rw;
  }
  static std::vector<uint8_t>& bytes(SDL_RWops* r) {
    return *static_cast<std::vector<uint8_t>*>(r->hidden.unknown.data1);
  }
};

}  // namespace

std::optional<PixelImage> decodeImage(std::span<const uint8_t> bytes, std::string_view source) {
  // Only what the header says is a PNG or JPEG of a sane size reaches the decoder: pictures
  // come from the network, and a few bytes can announce a picture of gigabytes.
  const char* type = nullptr;
  std::string problem = checkHeader(bytes, type);
  if (!problem.empty()) {
    logError("image", "cannot decode " + std::string(source) + ": " + problem);
    return std::nullopt;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 hands the stream over, so it is closed whether or not loading works.
  SDL_Surface* loaded = rw ? IMG_LoadTyped_RW(rw, 1, type) : nullptr;
  if (!loaded) {
    logError("image", "cannot decode " + std::string(source) + ": " + IMG_GetError());
    return std::nullopt;
  }
  // RGBA32 means the bytes lie in the order R, G, B, A on any machine.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    logError("image", std::string("cannot convert a picture: ") + SDL_GetError());
    return std::nullopt;
  }
  PixelImage img{.width = rgba->w, .height = rgba->h, .channels = 4};
  img.pixels.resize(static_cast<size_t>(img.width) * img.height * 4);
  // Copied row by row because a surface's pitch may be larger than width * 4, while PixelImage
  // rows follow one another without padding.
  for (int y = 0; y < img.height; ++y)
    std::memcpy(&img.pixels[static_cast<size_t>(y) * img.width * 4],
                static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(img.width) * 4);
  SDL_FreeSurface(rgba);
  return img;
}

std::vector<uint8_t> encodePng(const PixelImage& image) {
  std::vector<uint8_t> out;
  // The surface will read exactly this many bytes, so a differing buffer is refused: 2 x 2 with 3
  // channels needs 12.
  size_t expected = static_cast<size_t>(image.width) * image.height * image.channels;
  if (image.width <= 0 || image.height <= 0 || (image.channels != 3 && image.channels != 4) ||
      image.pixels.size() != expected) {
    logError("image", "cannot encode a picture of " + std::to_string(image.width) + " x " +
                          std::to_string(image.height) + " with " + std::to_string(image.pixels.size()) + " bytes");
    return out;
  }
  Uint32 format = image.channels == 3 ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32;
  // The surface borrows the pixels without copying or owning them; saving only reads them, which
  // is why the const_cast is acceptable.
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width, image.height,
                                         image.channels * 8, image.width * image.channels, format);
  SDL_RWops* rw = s ? VectorSink::open(out) : nullptr;
  bool ok = rw && IMG_SavePNG_RW(s, rw, 1) == 0;
  if (s) SDL_FreeSurface(s);
  if (!ok) {
    logError("image", std::string("cannot encode a PNG: ") + SDL_GetError());
    // Drops bytes written before the failure, so the caller gets an empty vector and no partial
    // PNG.
    out.clear();
  }
  return out;
}

}  // namespace engine
