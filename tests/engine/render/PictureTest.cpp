#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {
namespace {

std::vector<uint8_t> pngBytes(int w, int h) {
  CapturedImage image{w, h, std::vector<uint8_t>(size_t(w) * h * 3, 0)};
  for (size_t i = 0; i < image.rgb.size(); i += 3) image.rgb[i] = 200;
  auto path = std::filesystem::temp_directory_path() / ("picture_test_" + std::to_string(::getpid()) + ".png");
  EXPECT_TRUE(savePng(image, path.string()));
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  std::filesystem::remove(path);
  return bytes;
}

TEST(Picture, DecodesPngAndRefusesWhatIsNoPicture) {
  auto png = pngBytes(5, 3);
  auto p = decodePicture(png);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->width, 5);
  EXPECT_EQ(p->height, 3);
  EXPECT_EQ(p->rgba[0], 200);
  EXPECT_EQ(p->rgba[3], 255);

  std::string html = "<html>404</html>";
  std::vector<uint8_t> truncated(png.begin(), png.begin() + long(png.size() / 2));
  for (const auto& bytes : {std::vector<uint8_t>(html.begin(), html.end()), truncated, std::vector<uint8_t>{}})
    EXPECT_FALSE(decodePicture(bytes));
}

TEST(Picture, RunTimePicturesAreSpritesThatNeverReplaceContentSprites) {
  SpriteLibrary library;
  library.addText("test.json", R"({"red": {"shape": "rect", "size": [10, 10]}})");
  const SpriteDesc* d = library.setPicture("picture:icon", Picture(30, 20));
  ASSERT_TRUE(d);
  EXPECT_EQ(library.nativeSize("picture:icon").width, 30);
  uint64_t first = d->revision;
  EXPECT_EQ(library.setPicture("picture:icon", Picture(8, 8)), d) << "replaced in place";
  EXPECT_GT(d->revision, first);
  EXPECT_EQ(library.nativeSize("picture:icon").width, 8);

  EXPECT_FALSE(library.setPicture("red", Picture(4, 4)));
  EXPECT_EQ(library.find("red")->kind, SpriteKind::Shape);
}

}  // namespace
}  // namespace engine
