#include "engine/platform/ImageCodec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// An SDL stream that appends what is written to a byte vector.
struct VectorSink {
  static SDL_RWops* open(std::vector<uint8_t>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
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

std::optional<PixelImage> decodeImage(std::span<const uint8_t> bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!loaded) {
    logError("image", std::string("cannot decode a picture: ") + IMG_GetError());
    return std::nullopt;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    logError("image", std::string("cannot convert a picture: ") + SDL_GetError());
    return std::nullopt;
  }
  PixelImage img{.width = rgba->w, .height = rgba->h, .channels = 4};
  img.pixels.resize(static_cast<size_t>(img.width) * img.height * 4);
  for (int y = 0; y < img.height; ++y)
    std::memcpy(&img.pixels[static_cast<size_t>(y) * img.width * 4],
                static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(img.width) * 4);
  SDL_FreeSurface(rgba);
  return img;
}

std::vector<uint8_t> encodePng(const PixelImage& image) {
  std::vector<uint8_t> out;
  size_t expected = static_cast<size_t>(image.width) * image.height * image.channels;
  if (image.width <= 0 || image.height <= 0 || (image.channels != 3 && image.channels != 4) ||
      image.pixels.size() != expected) {
    logError("image", "cannot encode a picture of " + std::to_string(image.width) + " x " +
                          std::to_string(image.height) + " with " + std::to_string(image.pixels.size()) + " bytes");
    return out;
  }
  Uint32 format = image.channels == 3 ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32;
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width, image.height,
                                         image.channels * 8, image.width * image.channels, format);
  SDL_RWops* rw = s ? VectorSink::open(out) : nullptr;
  bool ok = rw && IMG_SavePNG_RW(s, rw, 1) == 0;
  if (s) SDL_FreeSurface(s);
  if (!ok) {
    logError("image", std::string("cannot encode a PNG: ") + SDL_GetError());
    out.clear();
  }
  return out;
}

}  // namespace engine
