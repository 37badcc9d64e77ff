/*
 * Draws one small play screen headlessly at 1280 by 720 and checks it by its sprite count and two
 * sampled pixels before saving the frame as a PNG. The scene is a list of JSON objects that the
 * fixture wraps together with a main camera. The renderer must be attached before the objects are
 * added, because adding them also steps the frame that is read afterwards. Sample points are given
 * in canvas units and converted twice: to canvas pixels, then through the letterbox to output
 * pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using testing::canvasPixel;
using testing::UiFixture;

// A small play screen: world sprites behind, a title, emoji props, a button with its label
// and a loading bar at 60 %.
constexpr const char* kShowcase = R"(
  {"name": "Sun", "pos": [-7, 3.5], "SpriteRenderer": {"sprite": "star", "sortingOrder": 1}},
  {"name": "Duck", "pos": [6, -3], "scale": [1.5, 1.5], "SpriteRenderer": {"sprite": "duck", "flipX": true}},
  {"name": "Canvas", "Canvas": {},
   "children": [
     {"name": "Title", "pos": [0, 380], "size": [1200, 160],
      "Text": {"text": "Tovendale", "fontSize": 120, "color": "#ffffff", "outlineColor": "#7a5cc8", "outlineWidth": 8}},
     {"name": "Duckling", "pos": [-450, 60], "size": [200, 200], "rot": 12, "Image": {"sprite": "duck"}},
     {"name": "Star", "pos": [450, 60], "size": [160, 160], "Image": {"sprite": "star"}},
     {"name": "Play", "pos": [0, 40], "size": [360, 130], "Image": {"sprite": "button"}, "Button": {}},
     {"name": "BarBack", "pos": [0, -300], "size": [800, 60], "Image": {"sprite": "bar_back"}},
     {"name": "BarFill", "pos": [0, -300], "size": [800, 60],
      "Image": {"sprite": "bar_fill", "filled": true, "fillAmount": 0.6}},
     {"name": "Percent", "pos": [0, -380], "size": [400, 80], "Text": {"text": "60%", "fontSize": 56, "color": "#5a3ea8"}}
   ]})";

TEST(Showcase, DrawsACheerfulScreenAndSavesItAsPng) {
  UiFixture f;
  f.attachRenderer(1280, 720);
  f.add(kShowcase);
  EXPECT_TRUE(f.harness.errors().empty()) << ::testing::PrintToString(f.harness.errors());
  // The title and the percent label are Text objects and do not count as drawn sprites.
  EXPECT_EQ(f.renderer->drawnSprites().size(), 7u) << "2 world sprites and 5 images";

  // The bar spans x -400 to 400, so a fill of 0.6 covers 480 units and ends at x 80. The point x
  // -300 lies inside the fill, and canvasPixel turns (-300, -300) into (660, 840) from the top
  // left.
  auto pink = f.pixel(canvasPixel(-300, -300));
  EXPECT_GT(pink[0], 200) << "the filled part of the bar";
  // x 300 is past the end of the fill at 80 but still well inside the white body of the back.
  auto unfilled = f.pixel(canvasPixel(300, -300));
  EXPECT_EQ(unfilled, (std::array<int, 3>{255, 255, 255})) << "the empty part shows the white back";

  std::string path = (std::filesystem::path(::testing::TempDir()) / "tovendale-showcase.png").string();
  // A failed save has to end the test here, since file_size throws when the file does not exist.
  ASSERT_TRUE(savePng(f.renderer->capture(), path));
  EXPECT_GT(std::filesystem::file_size(path), 10000u);
  std::printf("showcase frame: %s\n", path.c_str());
}

}  // namespace
}  // namespace engine
