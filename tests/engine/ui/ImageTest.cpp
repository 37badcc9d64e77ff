/*
 * Checks how an image takes its size from its sprite and what happens when content names a sprite
 * that does not exist.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using testing::UiFixture;

TEST(Image, SetNativeSizeTakesTheSpritesSize) {
  UiFixture f;
  f.add(R"({"name": "Canvas", "Canvas": {},
            "children": [{"name": "Bar", "size": [10, 10], "Image": {"sprite": "green"}},
                         {"name": "Plain", "size": [10, 10], "Image": {}}]})");
  // Both images start at 10 x 10, so 200 x 50 can only come from the sprite. The image without one
  // keeps its size and logs no error.
  f.harness.component<Image>("Canvas/Bar").setNativeSize();
  EXPECT_EQ(f.harness.object("Canvas/Bar").transform().size(), (Vec2{200, 50}));
  f.harness.component<Image>("Canvas/Plain").setNativeSize();
  EXPECT_EQ(f.harness.object("Canvas/Plain").transform().size(), (Vec2{10, 10})) << "no sprite: unchanged";
  EXPECT_TRUE(f.harness.errors().empty());
}

TEST(Image, AnUnknownSpriteNameFailsTheLoad) {
  UiFixture f;
  // The bad name is reported by an exception from the load itself, not later when the image is
  // drawn.
  EXPECT_THROW(f.add(R"({"name": "Canvas", "Canvas": {}, "children": [{"name": "X", "Image": {"sprite": "nope"}}]})"),
               std::runtime_error);
}

}  // namespace
}  // namespace engine
