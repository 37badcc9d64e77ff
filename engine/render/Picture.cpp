/*
 * Turns PNG or JPEG bytes into straight-alpha RGBA pixels. The leading bytes choose the decoder,
 * the decoded surface is converted to one byte order, and its rows are copied into a Picture; a
 * failing step returns nothing.
 */
#include "engine/render/Picture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace engine {

namespace {

bool isPng(std::span<const uint8_t> b) {
  static constexpr uint8_t kMagic[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  return b.size() >= sizeof kMagic && std::equal(std::begin(kMagic), std::end(kMagic), b.begin());
}

bool isJpeg(std::span<const uint8_t> b) { return b.size() >= 3 && b[0] == 0xff && b[1] == 0xd8 && b[2] == 0xff; }

}  // namespace

std::optional<Picture> decodePicture(std::span<const uint8_t> bytes) {
  // Only the two formats the promotions use: other loaders of the image library stay out
  // of reach of downloaded bytes.
  const char* type = isPng(bytes) ? "PNG" : isJpeg(bytes) ? "JPG" : nullptr;
  if (!type) return std::nullopt;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!rw) return std::nullopt;
  // The 1 hands rw over: the call closes it even when decoding fails.
  SDL_Surface* decoded = IMG_LoadTyped_RW(rw, 1, type);
  if (!decoded) return std::nullopt;
  // RGBA32 means the bytes R, G, B, A in memory on any processor, as Picture stores them.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  if (!rgba) return std::nullopt;
  Picture p(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // A surface row may be padded beyond its pixels, so rows are found by pitch and copied one by
    // one.
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch;
    std::copy(row, row + size_t(rgba->w) * 4, p.rgba.begin() + size_t(y) * rgba->w * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return p;
}

}  // namespace engine
