/*
 * Checks that a picture set at run time can be looked up like a content sprite, and that the name
 * of a content sprite is refused.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteLibrary.h"

namespace engine {
namespace {

TEST(Picture, RunTimePicturesAreSpritesThatNeverReplaceContentSprites) {
  SpriteLibrary library;
  library.addText("test.json", R"({"red": {"shape": "rect", "size": [10, 10]}})");
  const SpriteDesc* d = library.setPicture("picture:icon", Picture(30, 20));
  ASSERT_TRUE(d);
  EXPECT_EQ(library.nativeSize("picture:icon").width, 30);
  // Copied before the second call, because d points to the entry that is updated in place.
  uint64_t first = d->revision;
  EXPECT_EQ(library.setPicture("picture:icon", Picture(8, 8)), d) << "replaced in place";
  EXPECT_GT(d->revision, first);
  EXPECT_EQ(library.nativeSize("picture:icon").width, 8);

  EXPECT_FALSE(library.setPicture("red", Picture(4, 4)));
  EXPECT_EQ(library.find("red")->kind, SpriteKind::Shape);
}

}  // namespace
}  // namespace engine
