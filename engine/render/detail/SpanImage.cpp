/*
 * Stores a picture as runs of neighbouring non-clear pixels and blends those runs onto a 32-bit
 * target. fromSurface scans each row once and either copies a run's pixels or points it at the
 * same place in a shared picture; nothing changes the image afterwards. blit clips in target
 * coordinates and hands each row to blitRow, which fetches pixels through pixelsOf and picks the
 * plain or the tinted blend. blit doesn't check the target's layout itself, so spanTarget must
 * hold for the target first.
 */
#include "engine/render/detail/SpanImage.h"

#include <algorithm>
#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::detail {

namespace {

constexpr uint32_t kOpaque = 0xff000000u;

// The blend of one straight-alpha pixel over an opaque one. The weight runs 0..256 (255
// becomes 256), so an opaque pixel lands unchanged and no channel sum overflows 16 bits.
uint32_t blendPixel(uint32_t d, uint32_t s) {
  uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  a += a >> 7;
  // Red and blue share one multiplication. Their weighted sum is at most 255 * 256 = 65280, so
  // blue never carries into red. With alpha 128 the weight is 129, and 200 over 100 gives (200 *
  // 129 + 100 * 127) >> 8 = 150.
  uint32_t rb = (((s & 0xff00ffu) * a + (d & 0xff00ffu) * (256 - a)) >> 8) & 0xff00ffu;
  uint32_t g = (((s & 0xff00u) * a + (d & 0xff00u) * (256 - a)) >> 8) & 0xff00u;
  return kOpaque | rb | g;
}

// Product of two 0..255 values scaled back to 0..255 and rounded to nearest, so 255 leaves the
// other value unchanged.
uint32_t times(uint32_t channel, uint32_t by) { return (channel * by + 127) / 255; }

// Colour and alpha are multiplied separately, so the result is still straight alpha, as blendPixel
// expects.
uint32_t tinted(uint32_t s, Rgba8 t) {
  return times(s >> 24, t.a) << 24 | times(s >> 16 & 0xff, t.r) << 16 | times(s >> 8 & 0xff, t.g) << 8 |
         times(s & 0xff, t.b);
}

// The vector loop takes whole groups of four and blendPixel the rest. Both must use the same
// weights, or the last pixels of a run would differ visibly from their neighbours.
void blendSpan(uint32_t* d, const uint32_t* s, int n) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(256), opaque = _mm_set1_epi32(int(kOpaque));
  const __m128i solid = _mm_set1_epi32(255);
  for (; i + 4 <= n; i += 4) {
    __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    __m128i alpha = _mm_srli_epi32(sv, 24);
    // Four opaque pixels need no blending and no read of the target.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, solid)) == 0xffff) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), sv);
      continue;
    }
    __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    __m128i a = _mm_add_epi32(alpha, _mm_srli_epi32(alpha, 7));
    a = _mm_or_si128(a, _mm_slli_epi32(a, 16));  // the weight in both 16-bit halves of each pixel
    __m128i alo = _mm_unpacklo_epi32(a, a), ahi = _mm_unpackhi_epi32(a, a);
    // The 16-bit lanes hold unsigned sums up to 65280, so the shift back down has to be the
    // logical one; an arithmetic shift would take large sums for negative numbers.
    __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(sv, zero), alo),
                               _mm_mullo_epi16(_mm_unpacklo_epi8(dv, zero), _mm_sub_epi16(full, alo)));
    __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(sv, zero), ahi),
                               _mm_mullo_epi16(_mm_unpackhi_epi8(dv, zero), _mm_sub_epi16(full, ahi)));
    __m128i out = _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_or_si128(out, opaque));
  }
#endif
  for (; i < n; ++i) d[i] = blendPixel(d[i], s[i]);
}

// A tint can bring a faint pixel's alpha down to 0, in which case blendPixel leaves the target as
// it was.
void blendSpanTinted(uint32_t* d, const uint32_t* s, int n, Rgba8 tint) {
  for (int i = 0; i < n; ++i) d[i] = blendPixel(d[i], tinted(s[i], tint));
}

}  // namespace

// The alpha mask is not compared, so layouts with and without an alpha channel both pass.
bool spanTarget(const SDL_Surface& target) {
  const SDL_PixelFormat& f = *target.format;
  return f.BytesPerPixel == 4 && f.Rmask == 0xff0000u && f.Gmask == 0xff00u && f.Bmask == 0xffu;
}

// Positions outside the picture read as clear, which lets fromSurface probe with any offset.
uint32_t SharedPixels::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  return argb[size_t(y) * size_t(width) + size_t(x)];
}

namespace {

// Pixels this close look the same on screen: a turned copy resamples what the shared
// picture computes exactly, a level or so apart once weighed by its opacity (a faint
// pixel's colour may be further off and still land the same).
constexpr int kAlikeLevels = 2;

// Colour differences count in proportion to the larger alpha. At alpha 255 a channel may differ by
// 2 (2 * 255 = 510), at alpha 51 by 10 (10 * 51 = 510).
bool alike(uint32_t a, uint32_t b) {
  const int alphaA = int(a >> 24), alphaB = int(b >> 24);
  if (std::abs(alphaA - alphaB) > kAlikeLevels) return false;
  const int weight = std::max(alphaA, alphaB);
  for (int shift = 0; shift < 24; shift += 8)
    if (std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff)) * weight > kAlikeLevels * 255) return false;
  return true;
}

}  // namespace

std::unique_ptr<SpanImage> SpanImage::fromSurface(const SDL_Surface& argb) { return fromSurface(argb, nullptr, 0, 0); }

// A run ends at a clear pixel or where the source of the pixels changes. Alphas 0, 9, 9, 0, 9
// without a shared picture give the runs (x 1, length 2) and (x 4, length 1).
std::unique_ptr<SpanImage> SpanImage::fromSurface(const SDL_Surface& argb, std::shared_ptr<const SharedPixels> shared,
                                                  int sharedX, int sharedY) {
  if (argb.format->format != SDL_PIXELFORMAT_ARGB8888 || argb.w <= 0 || argb.h <= 0) return nullptr;
  auto image = std::make_unique<SpanImage>();
  image->width_ = argb.w;
  image->height_ = argb.h;
  image->rowRuns_.reserve(size_t(argb.h) + 1);
  for (int y = 0; y < argb.h; ++y) {
    // Pushed for rows without runs too, since a row's runs are found between its own entry and the
    // next.
    image->rowRuns_.push_back(uint32_t(image->runs_.size()));
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb.pixels) + y * argb.pitch);
    auto isShared = [&](int x) {
      const uint32_t there = shared ? shared->at(x + sharedX, y + sharedY) : 0;
      return (there >> 24) != 0 && alike(row[x], there);
    };
    for (int x = 0; x < argb.w;) {
      if ((row[x] >> 24) == 0) {
        ++x;
        continue;
      }
      const bool fromShared = isShared(x);
      int end = x + 1;
      while (end < argb.w && (row[end] >> 24) != 0 && isShared(end) == fromShared) ++end;
      if (fromShared) {
        // A shared run is contiguous in the shared picture: at() gives clear beyond its width, so
        // a run can't wrap into the next row.
        const uint32_t first = uint32_t(size_t(y + sharedY) * size_t(shared->width) + size_t(x + sharedX));
        image->runs_.push_back({uint32_t(x), uint32_t(end - x), first, true});
      } else {
        image->runs_.push_back({uint32_t(x), uint32_t(end - x), uint32_t(image->pixels_.size()), false});
        image->pixels_.insert(image->pixels_.end(), row + x, row + end);
      }
      x = end;
    }
  }
  // Closing entry, so that the last row has an end as well.
  image->rowRuns_.push_back(uint32_t(image->runs_.size()));
  image->runs_.shrink_to_fit();
  image->pixels_.shrink_to_fit();
  // Without a shared run the image holds no reference and doesn't keep the shared picture alive.
  if (std::any_of(image->runs_.begin(), image->runs_.end(), [](const Run& r) { return r.shared; }))
    image->shared_ = std::move(shared);
  return image;
}

const uint32_t* SpanImage::pixelsOf(const Run& run) const {
  return (run.shared ? shared_->argb.data() : pixels_.data()) + run.first;
}

// Leaves out the shared picture, which would otherwise be counted once for each image using it.
size_t SpanImage::bytes() const {
  return rowRuns_.capacity() * sizeof(uint32_t) + runs_.capacity() * sizeof(Run) + pixels_.capacity() * 4;
}

// x0 and x1 are columns of the picture; shift turns them into columns of the target. A run at 10
// of length 5, cut to 12..20, blends columns 12 to 14 starting from its third pixel.
void SpanImage::blitRow(uint32_t* row, int rowIndex, int x0, int x1, int shift, Rgba8 tint) const {
  const bool plain = tint == Rgba8::white();
  for (uint32_t r = rowRuns_[rowIndex]; r < rowRuns_[rowIndex + 1]; ++r) {
    const Run& run = runs_[r];
    int a = std::max(int(run.x), x0), b = std::min(int(run.x + run.length), x1);
    if (a >= b) continue;
    const uint32_t* src = pixelsOf(run) + (a - int(run.x));
    if (plain) blendSpan(row + a + shift, src, b - a);
    else blendSpanTinted(row + a + shift, src, b - a, tint);
  }
}

void SpanImage::blit(SDL_Surface& target, const SDL_Rect& clip, int x, int y, const SDL_Rect* part, Rgba8 tint) const {
  if (tint.a == 0) return;
  SDL_Rect src = part ? *part : SDL_Rect{0, 0, width_, height_};
  int sx0 = std::max(src.x, 0), sy0 = std::max(src.y, 0);
  int sx1 = std::min(src.x + src.w, width_), sy1 = std::min(src.y + src.h, height_);
  // With x = 100 and a part starting at column 30, the origin lands at 70, so picture column 30
  // falls on target column 100.
  const int ox = x - src.x, oy = y - src.y;  // where the picture's own origin lands
  int tx0 = std::max(clip.x, 0), ty0 = std::max(clip.y, 0);
  int tx1 = std::min(clip.x + clip.w, target.w), ty1 = std::min(clip.y + clip.h, target.h);
  int dx0 = std::max(ox + sx0, tx0), dx1 = std::min(ox + sx1, tx1);
  int dy0 = std::max(oy + sy0, ty0), dy1 = std::min(oy + sy1, ty1);
  if (dx0 >= dx1 || dy0 >= dy1) return;
  const bool locked = SDL_MUSTLOCK(&target) && SDL_LockSurface(&target) == 0;
  for (int dy = dy0; dy < dy1; ++dy) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target.pixels) + dy * target.pitch);
    blitRow(row, dy - oy, dx0 - ox, dx1 - ox, ox, tint);
  }
  if (locked) SDL_UnlockSurface(&target);
}

// The caller frees the surface; nullptr when SDL can't create one. Pixels taken from the shared
// picture may differ slightly from those of the original surface.
SDL_Surface* SpanImage::toSurface() const {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  // Only the runs are copied below, so the gaps between them must be clear beforehand.
  SDL_memset(s->pixels, 0, size_t(s->pitch) * height_);
  for (int y = 0; y < height_; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (uint32_t r = rowRuns_[y]; r < rowRuns_[y + 1]; ++r)
      std::copy_n(pixelsOf(runs_[r]), runs_[r].length, row + runs_[r].x);
  }
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
  return s;
}

}  // namespace engine::detail
