// TextureCache — textures of rasterised sprites and text, made on first use.
//
// Sprites are cached by (sprite, pixel size bucket): sizes round up to steps of 2^(1/4),
// so a sprite tweening in scale is rasterised a handful of times, and each texture is at
// most ~19 % larger than where it is drawn. Software targets (headless) use exact pixel
// sizes instead, so their blits need no scaling; there a sprite is kept as the runs of its
// visible pixels (detail::SpanImage), and as a texture only once a draw needs one (fills,
// particles). Text is cached by its string and look.
// Entries not used for a while can be released.
#pragma once

#include "engine/render/Rasterizer.h"

#include <cstdint>
#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

namespace detail {
class SpanImage;
struct SharedPixels;
}  // namespace detail

struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;           // pixels, outline padding included
  int padPixels = 0;                   // outline padding on each side
  detail::SpanImage* image = nullptr;  // exact-size mode: the visible pixels, for direct blits
};

class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, Rasterizer& rasterizer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Texture of `sprite` for drawing at about pixelWidth × pixelHeight; nullptr on failure.
  SDL_Texture* sprite(const SpriteDesc& sprite, float pixelWidth, float pixelHeight);
  // Exact-size mode only: the sprite's visible pixels, for direct blits (opaque runs are
  // copied, clear ones skipped); nullptr on failure. A sprite that keeps changing size may
  // come at a size rounded from the one asked for.
  const detail::SpanImage* spriteImage(const SpriteDesc& sprite, float pixelWidth, float pixelHeight);
  // Exact-size mode only: the sprite turned clockwise by `degrees` (mirrored first when
  // flipX), its centre at the picture's centre; nullptr on failure.
  // Each (sprite, size, angle, mirroring) is made once, so a turning sprite keeps one copy
  // per angle it has shown: callers round the angle to a few steps.
  const detail::SpanImage* turnedImage(const SpriteDesc& sprite, float pixelWidth, float pixelHeight, int degrees,
                                       bool flipX);
  // Texture of a text block; with fitWidth/fitHeight > 0 the letters shrink until the
  // block fits that many pixels. nullptr when there is nothing to draw.
  const TextTexture* text(const TextRequest& request, int fitWidth = 0, int fitHeight = 0);

  // Exact pixel sizes instead of size buckets (software targets, where scaling is slow).
  void setExactSizes(bool exact);
  bool exactSizes() const;

  // Marks the start of a frame (entries remember the last frame they were used in).
  void nextFrame();
  // Destroys every entry unused for more than `frames` frames.
  void releaseUnused(uint64_t frames);
  // Destroys everything (e.g. on a scene change).
  void clear();
  size_t spriteTextures() const;
  size_t textTextures() const;

  // The cached pixel size for a wanted one: the next step of 4 · 2^(k/4), at least 4.
  static int bucket(float pixels);

 private:
  struct State;
  struct SpriteSlot;
  SpriteSlot& spriteSlot(const SpriteDesc& sprite, float pixelWidth, float pixelHeight, int turn = kUpright,
                         bool flipX = false);
  detail::SpanImage* turnedSpanCopy(const SpriteDesc& sprite, int width, int height, int degrees, SDL_Surface* turned);
  std::shared_ptr<const detail::SharedPixels> turnFill(const SpriteDesc& sprite, int width, int height, int side);
  static constexpr int kUpright = -1000;
  std::unique_ptr<State> state_;
};

}  // namespace engine
