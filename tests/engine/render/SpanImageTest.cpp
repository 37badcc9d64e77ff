/*
 * Checks pictures made by SpanImage::fromSurface and drawn by blit, pixel by pixel, against
 * colours worked out in the tests. Small 32-bit SDL surfaces serve as sources and targets, and the
 * targets start filled with kBack, so a changed pixel shows how far the drawing reached. The
 * earlier tests build their picture from rows of kRow; the last one makes a copy that shares
 * pixels with a larger picture. Opaque pixels drawn without a tint must match exactly, while
 * blended ones get a small tolerance for rounding.
 */
#include "engine/render/detail/SpanImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace engine::detail {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface surface(int w, int h, uint32_t format, uint32_t fill) {
  Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format), SDL_FreeSurface);
  auto* p = static_cast<uint32_t*>(s->pixels);
  // The pitch is in bytes, so a quarter of it is the row's length in pixels; any padding at the
  // row ends is filled too.
  std::fill(p, p + s->pitch / 4 * h, fill);
  return s;
}

uint32_t at(const SDL_Surface& s, int x, int y) { return static_cast<const uint32_t*>(s.pixels)[y * s.pitch / 4 + x]; }

// One row of a picture: clear, opaque, translucent and nearly clear pixels, longer than a
// block of four so both the wide loop and the single pixels are used.
const std::vector<uint32_t> kRow{0x00ffffff, 0xff102030, 0x80ff0000, 0x4000ff00, 0xff0000ff,
                                 0xffffffff, 0x01ffffff, 0x80ffffff, 0xc0000000};
constexpr uint32_t kBack = 0xff204060;

// The blend a straight-alpha pixel makes over kBack, channel by channel, within one step.
void expectBlend(uint32_t got, uint32_t src, const char* where) {
  // Worked example: red of 0x80ff0000 over kBack's 0x20 gives a = 128/255, so 255 * 0.502 + 32 *
  // 0.498 is about 144.
  double a = (src >> 24) / 255.0;
  for (int shift : {16, 8, 0}) {
    double want = ((src >> shift) & 0xff) * a + ((kBack >> shift) & 0xff) * (1 - a);
    EXPECT_NEAR(double((got >> shift) & 0xff), want, 1.01) << where << " channel at bit " << shift;
  }
}

std::unique_ptr<SpanImage> picture(int rows) {
  // The surface is freed on return while the callers go on drawing the image, so they rely on
  // SpanImage keeping its own pixels.
  auto s = surface(int(kRow.size()), rows, SDL_PIXELFORMAT_ARGB8888, 0);
  for (int y = 0; y < rows; ++y)
    std::copy(kRow.begin(), kRow.end(), static_cast<uint32_t*>(s->pixels) + y * s->pitch / 4);
  return SpanImage::fromSurface(*s);
}

TEST(SpanImage, BlendsEachPixelAndCopiesOpaqueOnesExactly) {
  auto image = picture(2);
  ASSERT_TRUE(image);
  for (uint32_t format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
    auto target = surface(12, 4, format, kBack);
    ASSERT_TRUE(spanTarget(*target));
    // Nine columns and two rows placed at (1, 1) leave a border of untouched pixels on each side
    // of the 12 × 4 target.
    image->blit(*target, {0, 0, 12, 4}, 1, 1, nullptr, Rgba8::white());
    for (int y = 1; y <= 2; ++y)
      for (size_t x = 0; x < kRow.size(); ++x) {
        uint32_t got = at(*target, int(x) + 1, y);
        // The top byte is masked off because RGB888 has no alpha, so only the colour is compared.
        if ((kRow[x] >> 24) == 255) EXPECT_EQ(got & 0xffffff, kRow[x] & 0xffffff) << "opaque pixel " << x;
        else expectBlend(got, kRow[x], "translucent pixel");
      }
    // Target (1, 1) receives kRow[0], which is white with zero alpha: its colour must not leak
    // through.
    EXPECT_EQ(at(*target, 1, 1), kBack) << "a clear pixel leaves the target as it was";
    EXPECT_EQ(at(*target, 0, 1), kBack);
    EXPECT_EQ(at(*target, 1, 0), kBack);
    EXPECT_EQ(at(*target, 1, 3), kBack);
  }
}

TEST(SpanImage, KeepsInsideTheClipAndThePart) {
  auto image = picture(3);
  struct Case {
    const char* what;
    SDL_Rect clip;
    int x, y;
    std::optional<SDL_Rect> part;
    int firstColumn, lastColumn, firstRow, lastRow;  // target pixels the picture may change
  };
  // The picture is 9 × 3. In the first case the clip starts at (3, 2), which leaves columns 3 to 8
  // of row 2. A first column above the last, as in the third case, makes an empty range, so the
  // whole target must stay kBack.
  const Case cases[] = {
      {"clipped on the left and the top", {3, 2, 20, 20}, 0, 0, std::nullopt, 3, 8, 2, 2},
      {"clipped on the right", {0, 0, 5, 20}, 0, 0, std::nullopt, 0, 4, 0, 2},
      {"outside the target", {0, 0, 20, 20}, -20, -20, std::nullopt, 1, 0, 1, 0},
      {"a part of the picture", {0, 0, 20, 20}, 10, 0, SDL_Rect{2, 1, 3, 1}, 10, 12, 0, 0},
  };
  for (const Case& c : cases) {
    auto target = surface(20, 6, SDL_PIXELFORMAT_ARGB8888, kBack);
    image->blit(*target, c.clip, c.x, c.y, c.part ? &*c.part : nullptr, Rgba8::white());
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 20; ++x) {
        bool inside = x >= c.firstColumn && x <= c.lastColumn && y >= c.firstRow && y <= c.lastRow;
        // Pixels in the allowed range are skipped here; where a part really lands is checked after
        // the loop.
        if (inside) continue;
        EXPECT_EQ(at(*target, x, y), kBack) << c.what << " at " << x << "," << y;
      }
  }
  auto target = surface(20, 6, SDL_PIXELFORMAT_ARGB8888, kBack);
  // Takes kRow[4] and kRow[5], both opaque, so they can be compared exactly; column 9 would change
  // if the part ran on into kRow[6].
  SDL_Rect part{4, 0, 2, 1};
  image->blit(*target, {0, 0, 20, 20}, 7, 2, &part, Rgba8::white());
  EXPECT_EQ(at(*target, 7, 2) & 0xffffff, kRow[4] & 0xffffff) << "the part's first pixel lands at the place given";
  EXPECT_EQ(at(*target, 8, 2) & 0xffffff, kRow[5] & 0xffffff);
  EXPECT_EQ(at(*target, 9, 2), kBack);
}

TEST(SpanImage, TintMultipliesColourAndOpacity) {
  auto image = picture(1);
  auto target = surface(12, 1, SDL_PIXELFORMAT_ARGB8888, kBack);
  image->blit(*target, {0, 0, 12, 1}, 0, 0, nullptr, Rgba8{255, 0, 255, 128});
  // Column 5 is opaque white, so the tint itself comes out: 0xffffffff becomes 0x80ff00ff. Column
  // 1, 0xff102030, loses its green and becomes 0x80100030.
  expectBlend(at(*target, 5, 0), 0x80ff00ff, "white at half opacity without green");
  expectBlend(at(*target, 1, 0), 0x80100030, "an opaque pixel at half opacity");
  auto untouched = surface(12, 1, SDL_PIXELFORMAT_ARGB8888, kBack);
  image->blit(*untouched, {0, 0, 12, 1}, 0, 0, nullptr, Rgba8{255, 255, 255, 0});
  EXPECT_EQ(at(*untouched, 5, 0), kBack) << "a fully faded picture draws nothing";
}

TEST(SpanImage, RoundTripsThroughAPlainSurface) {
  auto image = picture(2);
  SDL_Surface* plain = image->toSurface();
  ASSERT_NE(plain, nullptr);
  // Row 1 is read, so a wrong row start would show. Clear pixels come back as 0: the colour under
  // zero alpha is not kept.
  for (size_t x = 0; x < kRow.size(); ++x)
    EXPECT_EQ(at(*plain, int(x), 1), (kRow[x] >> 24) ? kRow[x] : 0u) << "pixel " << x;
  SDL_FreeSurface(plain);
  auto wrongLayout = surface(4, 4, SDL_PIXELFORMAT_ABGR8888, 0);
  EXPECT_EQ(SpanImage::fromSurface(*wrongLayout), nullptr);
}

// A soft round picture and a copy of it moved by (5, 3) with a ragged, fading edge: the copy
// made with the round picture shared shows the same pixels, and keeps only its edge.
TEST(SpanImage, ACopyReadsWhatItSharesAndKeepsTheRest) {
  constexpr int kSide = 64, kCopy = 48;
  auto shared = std::make_shared<SharedPixels>();
  shared->width = shared->height = kSide;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      double d = std::hypot(x + 0.5 - kSide / 2.0, y + 0.5 - kSide / 2.0) / (kSide / 2.0);
      // Opacity falls evenly from the centre to 0 at a distance of 32 pixels; max keeps the
      // corners, which lie further out, from going negative.
      uint32_t a = uint32_t(std::lround(255 * std::max(0.0, 1 - d)));
      shared->argb.push_back(a << 24 | 0xfff0c0u);
    }
  auto copy = surface(kCopy, kCopy, SDL_PIXELFORMAT_ARGB8888, 0);
  auto* pixels = static_cast<uint32_t*>(copy->pixels);
  for (int y = 0; y < kCopy; ++y)
    for (int x = 0; x < kCopy; ++x) {
      uint32_t p = shared->at(x + 5, y + 3);
      // Shifting by 25 drops the lowest alpha bit, so alpha 200 becomes 100 while the colour
      // stays. These four columns no longer match the shared picture.
      if (x < 4) p = (p >> 25) << 24 | (p & 0xffffff);  // the edge: half as opaque
      if (x > 40 && y > 40) p = 0;
      if (x == 20 && y == 20) p += 0x01;  // a level apart still reads the same
      pixels[y * copy->pitch / 4 + x] = p;
    }
  auto own = SpanImage::fromSurface(*copy);
  // The offset says where the copy's top-left lies in the shared picture: copy pixel (x, y)
  // corresponds to shared pixel (x + 5, y + 3).
  auto sharing = SpanImage::fromSurface(*copy, shared, 5, 3);
  ASSERT_TRUE(own && sharing);
  EXPECT_LT(sharing->bytes() * 3, own->bytes()) << "the shared pixels are not kept again";
  SDL_Surface* plain = sharing->toSurface();
  ASSERT_NE(plain, nullptr);
  for (int y = 0; y < kCopy; ++y)
    for (int x = 0; x < kCopy; ++x) {
      const uint32_t want = pixels[y * copy->pitch / 4 + x], got = at(*plain, x, y);
      // With zero alpha the colour carries no meaning, so only the alpha is compared.
      if ((want >> 24) == 0) {
        EXPECT_EQ(got >> 24, 0u) << x << ", " << y;
        continue;
      }
      for (int shift = 0; shift < 32; shift += 8)
        ASSERT_LE(std::abs(int(want >> shift & 0xff) - int(got >> shift & 0xff)), 2) << x << ", " << y;
    }
  SDL_FreeSurface(plain);
  auto target = surface(kCopy, kCopy, SDL_PIXELFORMAT_ARGB8888, kBack);
  sharing->blit(*target, {0, 0, kCopy, kCopy}, 0, 0, nullptr, Rgba8::white());
  // Target (10, 12) plus the offset (5, 3) is shared pixel (15, 15), well clear of the altered
  // edge columns.
  expectBlend(at(*target, 10, 12), shared->at(15, 15), "a shared pixel");
}

}  // namespace
}  // namespace engine::detail
