#include <gtest/gtest.h>

#include "engine/render/Rasterizer.h"
#include "engine/render/detail/Fonts.h"

namespace {

using engine::detail::Script;

TEST(Scripts, ATextIsDrawnWithTheFontOfItsLetters) {
  const std::pair<const char*, Script> cases[] = {
      {"Tap to play!", Script::Latin},
      {"Dotknij, aby grać! Türkçe", Script::Latin},
      {"\u0645\u0631\u062d\u0628\u064b\u0627 Tovendale", Script::Arabic},
      {"\u3042\u305d\u307c\u3046\uff01 \u4e2d", Script::Japanese},  // kana: Japanese even beside Han
      {"\u4f60\u597d\uff01", Script::Chinese},
      {"", Script::Latin},
  };
  for (auto [text, script] : cases) EXPECT_EQ(engine::detail::scriptOf(text), script) << text;
}

TEST(Scripts, LatinWordsAndNumbersInsideArabicKeepTheirOrder) {
  const std::pair<const char*, const char*> cases[] = {
      {"\u0627 Tovendale \u0628", "\u0627 eladnevoT \u0628"},
      {"\u0627 21 \u0628", "\u0627 12 \u0628"},
      {"\u0627 0.1.2", "\u0627 2.1.0"},
      {"\u0627 (xdg-open) \u0628", "\u0627 (nepo-gdx) \u0628"},  // the brackets belong to the Arabic
      {"\u0627 \u00d7 \u0628", "\u0627 \u00d7 \u0628"},          // a sign is no Latin letter
      {"\u0627\u0628", "\u0627\u0628"},
  };
  for (auto [logical, drawn] : cases) EXPECT_EQ(engine::detail::rightToLeftRuns(logical), drawn) << logical;
}

TEST(Scripts, ArabicIsShaped) {
  engine::Rasterizer r;
  ASSERT_TRUE(r.hasLabelFont());
  // Arabic is shaped: lam and alef join into one ligature, narrower than the two apart.
  auto joined = r.measureText("\u0644\u0627", 64), apart = r.measureText("\u0644 \u0627", 64);
  EXPECT_LT(joined.width, apart.width);
}

}  // namespace
