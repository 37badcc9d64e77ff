#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/core/Translation.h"
#include "engine/core/World.h"
#include "engine/render/detail/SpanImage.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

namespace engine {
namespace {

constexpr int kMaxPixels = 4096;

struct SpriteKey {
  const SpriteDesc* sprite;
  int width, height;
  int turn;  // degrees, or kUpright
  bool flipX;
  bool operator==(const SpriteKey&) const = default;
};

struct SpriteKeyHash {
  size_t operator()(const SpriteKey& k) const {
    return std::hash<const void*>{}(k.sprite) ^ (size_t(k.width) * 73856093u) ^ (size_t(k.height) * 19349663u) ^
           (size_t(k.turn + 4096) * 83492791u) ^ size_t(k.flipX);
  }
};

uint32_t packed(Rgba8 c) { return uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a; }

// Everything besides the string that changes the pixels of a text block.
struct TextLook {
  int pixelSize, outlinePixels, wrapPixels, fitWidth, fitHeight;
  uint32_t color, outline;
  TextAlign align;
  // A field added to TextLook has to be added here too, or texts that differ only in it would
  // share one texture.
  auto tie() const {
    return std::tie(pixelSize, outlinePixels, wrapPixels, fitWidth, fitHeight, color, outline, align);
  }
};

struct TextKey {
  std::string text;
  TextLook look;
};

struct TextKeyView {
  std::string_view text;
  TextLook look;
};

// Lets a lookup use the caller's string without copying it.
struct TextKeyLess {
  using is_transparent = void;
  static TextKeyView view(const TextKeyView& v) { return v; }
  static TextKeyView view(const TextKey& k) { return {k.text, k.look}; }
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    TextKeyView x = view(a), y = view(b);
    if (x.text != y.text) return x.text < y.text;
    return x.look.tie() < y.look.tie();
  }
};

struct TextEntry {
  TextTexture texture;
  uint64_t lastFrame = 0;
};

SDL_Texture* upload(SDL_Renderer* renderer, SDL_Surface* surface) {
  // In the output's own layout, so software blending needs no channel swizzling per pixel.
  SurfacePtr converted(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
  // Falls back to the surface as it came when the conversion fails.
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, converted ? converted.get() : surface);
  if (!t) {
    logError("render", std::string("cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

void release(const TextTexture& t) {
  if (t.texture) SDL_DestroyTexture(t.texture);
  delete t.image;
}

// The visible pixels of a rasterised picture, for our own blits.
detail::SpanImage* spanCopy(SDL_Surface* surface) {
  SurfacePtr converted;
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888)
    converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
  SDL_Surface* argb = converted ? converted.get() : surface;
  if (SDL_MUSTLOCK(argb) && SDL_LockSurface(argb) != 0) return nullptr;
  auto image = detail::SpanImage::fromSurface(*argb);
  if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
  return image.release();
}

}  // namespace

struct TextureCache::SpriteSlot {
  SDL_Texture* texture = nullptr;
  std::unique_ptr<detail::SpanImage> image;  // exact-size mode: the visible pixels, for direct blits
  bool made = false;
  bool textureTried = false;  // exact-size mode makes the texture on first need
  uint64_t revision = 0;      // of the sprite's run-time picture when it was made
  uint64_t lastFrame = 0;

  void release() const {
    if (texture) SDL_DestroyTexture(texture);
  }
};

namespace {

// How a sprite's drawn size has been changing, in exact-size mode.
struct SizeHistory {
  int width = 0, height = 0;  // the last size asked for that had no copy
  uint64_t frame = 0;         // when
  int changes = 0;            // sizes in a row, each soon after the one before
};

// A sprite whose drawn size keeps changing (a punch, a pulse, a zoom) would be rasterised
// at every pixel size it passes through, and each copy kept. Once its size has changed
// twice in quick succession, new sizes round to steps of 1/32 to 1/64 of the size, which no
// one sees on a moving thing; its resting size, already made, stays exact.
constexpr uint64_t kResizeFrames = 30;
constexpr int kResizesBeforeRounding = 2;

int roundedSize(int pixels) {
  int step = 1;
  while (step * 64 <= pixels) step *= 2;
  return std::max(1, (pixels + step / 2) / step * step);
}

// The key a new upright copy is made under: its size rounded while the sprite is resizing.
SpriteKey settledKey(std::unordered_map<const SpriteDesc*, SizeHistory>& sizes, uint64_t frame, SpriteKey key) {
  SizeHistory& h = sizes[key.sprite];
  if (h.width != key.width || h.height != key.height) {
    h.changes = h.frame + kResizeFrames >= frame ? h.changes + 1 : 1;
    h.width = key.width;
    h.height = key.height;
    h.frame = frame;
  }
  if (h.changes <= kResizesBeforeRounding || h.frame + kResizeFrames < frame) return key;
  key.width = roundedSize(key.width);
  key.height = roundedSize(key.height);
  return key;
}

}  // namespace

struct TextureCache::State {
  SDL_Renderer* renderer;
  Rasterizer& rasterizer;
  uint64_t frame = 1;
  bool exact = false;
  std::unordered_map<SpriteKey, SpriteSlot, SpriteKeyHash> sprites;
  std::unordered_map<const SpriteDesc*, SizeHistory> sizes;
  std::map<TextKey, TextEntry, TextKeyLess> texts;
  // Per sprite and size: the fill its turned copies share (see turnedSpanCopy).
  std::unordered_map<SpriteKey, std::shared_ptr<const detail::SharedPixels>, SpriteKeyHash> turnFills;
  std::string language = "en";  // the words on cached sprites are in this language
};

TextureCache::TextureCache(SDL_Renderer* renderer, Rasterizer& rasterizer)
    : state_(std::make_unique<State>(State{renderer, rasterizer, 1, false, {}, {}, {}, {}})) {}

// The renderer must still exist here: SDL_DestroyRenderer frees its textures, which would leave
// the cached pointers dangling.
TextureCache::~TextureCache() { clear(); }

int TextureCache::bucket(float pixels) {
  // Written as a negation so that NaN ends up here as well.
  if (!(pixels > 4)) return 4;
  // For 100 pixels, 4 * log2(25) is about 18.6, rounded up to step 19, and 4 * 2^(19/4) is about
  // 107.6, giving 108. The small subtractions keep float error from pushing an exact step up: 8
  // stays 8.
  float steps = std::ceil(4 * std::log2(pixels / 4) - 1e-4f);
  return std::min(kMaxPixels, int(std::ceil(4 * std::exp2(steps / 4) - 1e-3f)));
}

SDL_Texture* TextureCache::sprite(const SpriteDesc& sprite, float pixelWidth, float pixelHeight) {
  SpriteSlot& slot = spriteSlot(sprite, pixelWidth, pixelHeight);
  if (slot.texture || slot.textureTried) return slot.texture;
  slot.textureTried = true;
  int w = state_->exact ? std::clamp(int(std::lround(pixelWidth)), 1, kMaxPixels) : bucket(pixelWidth);
  int h = state_->exact ? std::clamp(int(std::lround(pixelHeight)), 1, kMaxPixels) : bucket(pixelHeight);
  if (SurfacePtr surface = state_->rasterizer.rasterize(sprite, w, h))
    slot.texture = upload(state_->renderer, surface.get());
  return slot.texture;
}

const detail::SpanImage* TextureCache::spriteImage(const SpriteDesc& sprite, float pixelWidth, float pixelHeight) {
  return spriteSlot(sprite, pixelWidth, pixelHeight).image.get();
}

const detail::SpanImage* TextureCache::turnedImage(const SpriteDesc& sprite, float pixelWidth, float pixelHeight,
                                                   int degrees, bool flipX) {
  return spriteSlot(sprite, pixelWidth, pixelHeight, degrees, flipX).image.get();
}

TextureCache::SpriteSlot& TextureCache::spriteSlot(const SpriteDesc& sprite, float pixelWidth, float pixelHeight,
                                                   int turn, bool flipX) {
  auto size = [this](float pixels) {
    return state_->exact ? std::clamp(int(std::lround(pixels)), 1, kMaxPixels) : bucket(pixels);
  };
  SpriteKey key{&sprite, size(pixelWidth), size(pixelHeight), turn, flipX};
  if (state_->exact && turn == kUpright && !state_->sprites.contains(key))
    key = settledKey(state_->sizes, state_->frame, key);
  SpriteSlot& slot = state_->sprites[key];
  slot.lastFrame = state_->frame;
  if (slot.made && slot.revision == sprite.revision) return slot;
  // A run-time picture changed its pixels: its old texture goes at once, so a playing video
  // holds one texture per drawn size instead of one per frame.
  slot.release();
  slot = SpriteSlot{.made = true, .revision = sprite.revision, .lastFrame = state_->frame};
  // Software targets blit the run-length copy; the texture is made only if a draw asks.
  if (state_->exact) {
    SurfacePtr surface = turn == kUpright
                             ? state_->rasterizer.rasterize(sprite, key.width, key.height)
                             : state_->rasterizer.rasterizeTurned(sprite, key.width, key.height, float(turn), flipX);
    if (surface)
      slot.image.reset(turn == kUpright ? spanCopy(surface.get())
                                        : turnedSpanCopy(sprite, key.width, key.height, turn, surface.get()));
    return slot;
  }
  slot.textureTried = true;
  if (SurfacePtr surface = state_->rasterizer.rasterize(sprite, key.width, key.height))
    slot.texture = upload(state_->renderer, surface.get());
  return slot;
}

// A glow that turns keeps a copy per step of angle. Inside its outline each copy shows the
// same fill about the same centre, so the copies keep only their edges of their own and
// read the rest from one picture of the fill.
detail::SpanImage* TextureCache::turnedSpanCopy(const SpriteDesc& sprite, int width, int height, int degrees,
                                                SDL_Surface* turned) {
  const float below = Rasterizer::turnSymmetry(sprite, float(width), float(height)).centreBelowPixels;
  const int side = int(std::ceil(std::hypot(float(width), float(height)) + 2 * std::fabs(below))) + 4;
  std::shared_ptr<const detail::SharedPixels> fill = turnFill(sprite, width, height, side);
  if (!fill) return spanCopy(turned);
  SurfacePtr converted;
  if (turned->format->format != SDL_PIXELFORMAT_ARGB8888)
    converted.reset(SDL_ConvertSurfaceFormat(turned, SDL_PIXELFORMAT_ARGB8888, 0));
  SDL_Surface* argb = converted ? converted.get() : turned;
  if (SDL_MUSTLOCK(argb) && SDL_LockSurface(argb) != 0) return nullptr;
  const float r = float(degrees) * float(M_PI) / 180.f;
  const float centreX = argb->w / 2.f - std::sin(r) * below, centreY = argb->h / 2.f + std::cos(r) * below;
  auto image = detail::SpanImage::fromSurface(*argb, fill, int(std::lround(side / 2.f - centreX)),
                                              int(std::lround(side / 2.f - centreY)));
  if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
  return image.release();
}

std::shared_ptr<const detail::SharedPixels> TextureCache::turnFill(const SpriteDesc& sprite, int width, int height,
                                                                   int side) {
  auto& kept = state_->turnFills[SpriteKey{&sprite, width, height, kUpright, false}];
  if (kept) return kept;
  SurfacePtr surface = state_->rasterizer.rasterizeTurnFill(sprite, width, height, side);
  if (!surface) return nullptr;
  SurfacePtr argb(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb || (SDL_MUSTLOCK(argb.get()) && SDL_LockSurface(argb.get()) != 0)) return nullptr;
  auto fill = std::make_shared<detail::SharedPixels>();
  fill->width = argb->w;
  fill->height = argb->h;
  fill->argb.resize(size_t(argb->w) * size_t(argb->h));
  for (int y = 0; y < argb->h; ++y)
    std::copy_n(reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch), argb->w,
                fill->argb.data() + size_t(y) * size_t(argb->w));
  if (SDL_MUSTLOCK(argb.get())) SDL_UnlockSurface(argb.get());
  kept = std::move(fill);
  return kept;
}

const TextTexture* TextureCache::text(const TextRequest& request, int fitWidth, int fitHeight) {
  TextLook look{request.pixelSize, request.outlinePixels, request.wrapPixels,      fitWidth,
                fitHeight,         packed(request.color), packed(request.outline), request.align};
  auto it = state_->texts.find(TextKeyView{request.text, look});
  if (it == state_->texts.end()) {
    it = state_->texts.emplace(TextKey{std::string(request.text), look}, TextEntry{}).first;
    TextRequest sized = request;
    if (fitWidth > 0 || fitHeight > 0)
      sized.pixelSize =
          state_->rasterizer.fitTextSize(request.text, request.pixelSize, fitWidth > 0 ? fitWidth : 1 << 20,
                                         fitHeight > 0 ? fitHeight : 1 << 20, request.wrapPixels);
    if (SurfacePtr surface = state_->rasterizer.renderText(sized)) {
      TextTexture& t = it->second.texture;
      t.texture = upload(state_->renderer, surface.get());
      t.width = surface->w;
      t.height = surface->h;
      t.padPixels = std::max(request.outlinePixels, 0);
      if (state_->exact) t.image = spanCopy(surface.get());
    }
  }
  it->second.lastFrame = state_->frame;
  return it->second.texture.texture ? &it->second.texture : nullptr;
}

void TextureCache::setExactSizes(bool exact) {
  // Both modes use the same kind of key, so a bucketed entry of equal size could otherwise be
  // found in exact mode, where its surface would be missing.
  if (exact != state_->exact) clear();
  state_->exact = exact;
}

bool TextureCache::exactSizes() const { return state_->exact; }

void TextureCache::nextFrame() {
  ++state_->frame;
  // Sprites carry words in the game's language; another language draws them anew.
  if (!World::exists() || World::current().translation().language() == state_->language) return;
  state_->language = World::current().translation().language();
  clear();
}

void TextureCache::releaseUnused(uint64_t frames) {
  uint64_t oldest = state_->frame > frames ? state_->frame - frames : 0;
  std::erase_if(state_->sprites, [&](auto& item) {
    if (item.second.lastFrame >= oldest) return false;
    item.second.release();
    return true;
  });
  std::erase_if(state_->texts, [&](auto& item) {
    if (item.second.lastFrame >= oldest) return false;
    release(item.second.texture);
    return true;
  });
  std::erase_if(state_->turnFills, [](auto& item) { return item.second.use_count() == 1; });
}

void TextureCache::clear() {
  for (auto& [key, e] : state_->sprites) e.release();
  for (auto& [key, e] : state_->texts) release(e.texture);
  state_->sprites.clear();
  state_->texts.clear();
  state_->sizes.clear();
  state_->turnFills.clear();
}

size_t TextureCache::spriteTextures() const { return state_->sprites.size(); }
size_t TextureCache::textTextures() const { return state_->texts.size(); }

}  // namespace engine
