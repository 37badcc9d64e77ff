/*
 * Checks that the rasterizer cuts an endless text to a fixed length when measuring it, logs the
 * cut, and gives a short text the same width with or without a limit.
 */
#include <gtest/gtest.h>

#include "engine/render/Rasterizer.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

TEST(LongText, AnEndlessWordIsCutToASaneLengthAndSaid) {
  testing::Harness h;
  Rasterizer r;
  if (!r.hasLabelFont()) GTEST_SKIP() << "no label font on this machine";
  std::string word(100000, 'w');
  PixelSize endless = r.measureText(word, 40, 600);
  r.measureText(word, 40, 600);
  ASSERT_EQ(h.errors().size(), 1u) << "said once, however often it is drawn";
  // Measured after the error count is checked, since only the repeated word has to stay at one
  // message.
  PixelSize longer = r.measureText(word + word, 40, 600);
  EXPECT_EQ(endless.width, longer.width) << "both cut to the same letters";
  EXPECT_EQ(endless.height, longer.height);
  EXPECT_GT(endless.width, 0);
  EXPECT_NE(h.errors().front().find("a text of 100000 bytes is cut to 400"), std::string::npos) << h.errors().front();
  EXPECT_EQ(r.measureText("Tap to play!", 40, 0).width, r.measureText("Tap to play!", 40, 600).width);
}

}  // namespace
}  // namespace engine
