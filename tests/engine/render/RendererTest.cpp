#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {
namespace {

using Rgb = std::array<int, 3>;

Rgb at(const CapturedImage& image, int x, int y) {
  // Rows run from the top, three bytes to a pixel: in a 960-wide image (250, 175) starts at (175 *
  // 960 + 250) * 3 = 504750.
  size_t i = (size_t(y) * image.width + x) * 3;
  return {image.rgb[i], image.rgb[i + 1], image.rgb[i + 2]};
}

struct Fixture {
  Fixture(int w, int h) : renderer(Renderer::createHeadless(w, h)) {
    sprites.addText("test.json", R"({
      "white": { "shape": "rect", "size": [100, 100], "fill": "#ffffff" },
      "glow":  { "shape": "star", "size": [300, 300], "fill": ["#ffffffff", "#ffffff40"], "gradient": "radial" },
      "duck":  { "emoji": "🦆", "size": 200 }
    })");
  }
  std::unique_ptr<Renderer> renderer;
  SpriteLibrary sprites;
};

TEST(Renderer, CaptureHasTheOutputSizeWithBlackBarsAroundTheCanvas) {
  struct Case {
    int width, height;
    int barX, barY;  // a pixel inside the bars
  };
  // The canvas keeps its 16:9 shape. At 1000 x 1000 it is 562.5 high, leaving bars of about 219
  // above and below; at 2000 x 900 it is 1600 wide, leaving 200 on either side. A barX of -1 means
  // there is no bar to look at.
  for (Case c : {Case{1280, 720, -1, -1}, Case{1000, 1000, 500, 10}, Case{2000, 900, 5, 450}}) {
    Fixture f(c.width, c.height);
    ASSERT_TRUE(f.renderer);
    f.renderer->beginFrame({10, 200, 30, 255});
    CapturedImage image = f.renderer->capture();
    f.renderer->endFrame();
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    EXPECT_EQ(image.rgb.size(), size_t(c.width) * c.height * 3);
    EXPECT_EQ(at(image, c.width / 2, c.height / 2), (Rgb{10, 200, 30})) << "canvas centre";
    if (c.barX >= 0) {
      EXPECT_EQ(at(image, c.barX, c.barY), (Rgb{0, 0, 0})) << c.width << "x" << c.height;
    }
  }
}

TEST(Renderer, DrawsTintedSpritesWhereTheQuadSays) {
  Fixture f(960, 540);  // half scale
  f.renderer->beginFrame({0, 0, 0, 255});
  // The quad spans 400 to 600 by 300 to 400 on the canvas, so 200 to 300 by 150 to 200 in the
  // capture. The red tint turns the white sprite pure red.
  f.renderer->drawSprite(*f.sprites.find("white"), {400, 300, 200, 100, 0, 0, 0, {255, 0, 0, 255}});
  CapturedImage image = f.renderer->capture();
  f.renderer->endFrame();
  EXPECT_EQ(at(image, 250, 175), (Rgb{255, 0, 0})) << "inside (canvas 500, 350)";
  EXPECT_EQ(at(image, 190, 175), (Rgb{0, 0, 0})) << "left of it";
  EXPECT_EQ(at(image, 250, 210), (Rgb{0, 0, 0})) << "below it";
  EXPECT_EQ(f.renderer->drawnSprites().size(), 1u);
}

// A sprite punching in size is not made again at every pixel size it passes through; where
// it rests it is drawn at its exact size, and a rounded copy keeps its centre in place.
TEST(Renderer, ASpriteChangingSizeIsMadeAtAFewSizesAndRestsExact) {
  Fixture f(1920, 1080);
  const SpriteDesc& white = *f.sprites.find("white");
  auto frame = [&](float size) {
    f.renderer->beginFrame({0, 0, 0, 255});
    f.renderer->drawSprite(white, {960, 540, size, size, 0.5f, 0.5f, 0, Rgba8::white()});
    CapturedImage image = f.renderer->capture();
    f.renderer->endFrame();
    return image;
  };
  frame(200);
  size_t before = f.renderer->textures().spriteTextures();
  for (int i = 1; i <= 40; ++i) frame(200 + i);  // a punch, a pixel a frame
  EXPECT_LE(f.renderer->textures().spriteTextures() - before, 14u);
  CapturedImage grown = frame(237);
  for (int dx : {-1, 1}) {
    int edge = 960 + dx * 112;  // inside a 237-pixel square whichever way it rounds
    EXPECT_EQ(at(grown, edge, 540), (Rgb{255, 255, 255})) << "inside at " << edge;
    EXPECT_EQ(at(grown, 960 + dx * 125, 540), (Rgb{0, 0, 0})) << "outside at " << 960 + dx * 125;
  }
  for (int i = 0; i < 40; ++i) frame(200);  // back at rest for a while
  CapturedImage rest = frame(200);
  EXPECT_EQ(at(rest, 960 + 99, 540), (Rgb{255, 255, 255}));
  EXPECT_EQ(at(rest, 960 + 100, 540), (Rgb{0, 0, 0})) << "the resting size is exact";
}

TEST(Renderer, TurnedAndMirroredSpritesLandWhereTheTurnPutsThem) {
  // A bar 200 × 40 canvas units; pivot at its left end, so turning moves its far end.
  struct Case {
    float degrees, width;
    int insideX, insideY, outsideX, outsideY;  // output pixels of a full-scale 1920 × 1080 target
  };
  for (Case c :
       {Case{90, 200, 1000, 640, 1150, 560}, Case{-90, 200, 1000, 360, 1150, 560}, Case{180, 200, 850, 540, 1150, 540},
        Case{0, -200, 850, 540, 1150, 540}, Case{45, 200, 1100, 640, 1150, 540}}) {
    Fixture f(1920, 1080);
    f.renderer->beginFrame({0, 0, 0, 255});
    f.renderer->drawSprite(*f.sprites.find("white"),
                           {1000, 540, c.width, 40, 0, 0.5f, c.degrees, {255, 255, 255, 255}});
    CapturedImage image = f.renderer->capture();
    f.renderer->endFrame();
    EXPECT_EQ(at(image, c.insideX, c.insideY), (Rgb{255, 255, 255})) << c.degrees << "° width " << c.width;
    EXPECT_EQ(at(image, c.outsideX, c.outsideY), (Rgb{0, 0, 0})) << c.degrees << "° width " << c.width;
  }
}

TEST(Renderer, ATurningStarKeepsItsCentreWhereTheTurnPutsIt) {
  // The star sits a little below its box's centre (its points reach higher than its dents
  // reach low), so turning about the box's centre carries it round; its radial gradient is
  // brightest at the star's own centre. Turns past a fifth are drawn from the same copies.
  constexpr float kBelow = 0.0955f * 300 / 1.9021f;  // pixels below the box's centre
  for (float degrees : {0.f, 36.f, 72.f, 100.f, 250.f}) {
    Fixture f(1920, 1080);
    f.renderer->beginFrame({0, 0, 0, 255});
    f.renderer->drawSprite(*f.sprites.find("glow"), {960, 540, 300, 300, 0.5f, 0.5f, degrees, {255, 255, 255, 255}});
    CapturedImage image = f.renderer->capture();
    f.renderer->endFrame();
    double sx = 0, sy = 0, n = 0;
    for (int y = 340; y < 740; ++y)
      for (int x = 760; x < 1160; ++x)
        if (at(image, x, y)[0] >= 245) sx += x + 0.5, sy += y + 0.5, ++n;
    ASSERT_GT(n, 0) << degrees;
    float r = degrees * float(M_PI) / 180;
    EXPECT_NEAR(sx / n, 960 - std::sin(r) * kBelow, 2.5) << degrees << "°";
    EXPECT_NEAR(sy / n, 540 + std::cos(r) * kBelow, 2.5) << degrees << "°";
  }
}

TEST(Renderer, FilledSpriteAtAQuarter) {
  struct Case {
    FillMethod method;
    Vec2 filled, empty;  // canvas pixels relative to the quad's top-left
  };
  // A quarter of 100 is 25: the horizontal fill covers x 0 to 25, and the vertical one grows from
  // the bottom, covering y 75 to 100.
  const Case cases[] = {
      {FillMethod::Horizontal, {20, 50}, {60, 50}},
      {FillMethod::Vertical, {50, 90}, {50, 60}},
      {FillMethod::Radial360, {70, 20}, {20, 70}},  // clockwise from twelve: the top-right quarter
  };
  for (const Case& c : cases) {
    Fixture f(1920, 1080);
    f.renderer->beginFrame({0, 0, 0, 255});
    f.renderer->drawFilled(*f.sprites.find("white"), {100, 100, 100, 100, 0, 0, 0, Rgba8::white()}, c.method, 0.25f);
    CapturedImage image = f.renderer->capture();
    f.renderer->endFrame();
    EXPECT_EQ(at(image, 100 + int(c.filled.x), 100 + int(c.filled.y)), (Rgb{255, 255, 255})) << int(c.method);
    EXPECT_EQ(at(image, 100 + int(c.empty.x), 100 + int(c.empty.y)), (Rgb{0, 0, 0})) << int(c.method);
  }
}

TEST(Renderer, DrawsTextAndEmojiWithTheirFonts) {
  Fixture f(1920, 1080);
  ASSERT_TRUE(f.renderer->rasterizer().hasLabelFont());
  ASSERT_TRUE(f.renderer->rasterizer().hasEmojiFont());
  f.renderer->beginFrame({0, 0, 0, 255});
  f.renderer->drawText("Hello", TextStyle{.size = 100, .color = {255, 255, 0, 255}}, {0, 0, 600, 200});
  f.renderer->drawSprite(*f.sprites.find("duck"), {1000, 500, 200, 200});
  CapturedImage image = f.renderer->capture();
  f.renderer->endFrame();
  int yellow = 0, coloured = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 600; ++x) yellow += at(image, x, y) == Rgb{255, 255, 0};
  // Counts the 200 x 200 area centred on (1000, 500). A quad with its corner at that point would
  // share only 100 x 100 = 10000 pixels with it, which is not enough to pass.
  for (int y = 400; y < 600; ++y)
    for (int x = 900; x < 1100; ++x) coloured += at(image, x, y) != Rgb{0, 0, 0};
  EXPECT_GT(yellow, 1000) << "letters drawn";
  EXPECT_GT(coloured, 10000) << "the emoji drawn";
}

}  // namespace
}  // namespace engine
