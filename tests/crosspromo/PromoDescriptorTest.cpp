/*
 * Feeds descriptor texts straight to parseResponse, with no scene or network, and checks the
 * version, app count and items it returns for the promotion families. A text it refuses gives an
 * empty result and logs the parse error of the family passed in, so the refusal tests empty the
 * log before each call. The last test pins the names under which each family caches its descriptor
 * and media.
 */
#include <gtest/gtest.h>

#include "crosspromo/PromoDescriptor.h"
#include "crosspromo/PromoFamily.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kOwn = "org.tovendale.town";

TEST(PromoDescriptor, ThisAppIsLeftOutOfItemsButCountedExceptOnTheMoreAppsPage) {
  // Four entries: an ordinary one, this app, one without a picture address but with an unknown
  // key, and one with neither title nor id. None of the gaps makes the text invalid.
  const char* text = R"({"Version": 2, "AppsList-Android": [
    {"AppTitle": "Bath", "IconUrl": "http://x/0.png", "Id": "org.example.bath"},
    {"AppTitle": "Us", "IconUrl": "http://x/1.png", "Id": "org.tovendale.town"},
    {"AppTitle": "Map", "Id": "org.example.map", "Extra": 7},
    {"IconUrl": "http://x/3.png"}]})";
  // These families drop this app while parsing: appsCount stays 4, but three items remain and
  // "Map" moves from index 2 to 1.
  for (const PromoFamily* family : {&kGifFamily, &kSelfCrossPromoFamily, &kNativeAdsFamily}) {
    auto d = parseResponse(text, *family, kOwn);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->appsCount, 4);
    ASSERT_EQ(d->items.size(), 3u) << family->descriptorFile;
    EXPECT_EQ(d->items[1].appTitle, "Map") << "the next app takes this app's place and media number";
    EXPECT_FALSE(d->items[1].iconUrl) << "a missing key reads as no value";
    EXPECT_FALSE(d->items[2].id) << "a missing id counts as another app";
  }
  // The more-apps family keeps this app among the items, so an item's index still equals its place
  // in the descriptor, which its picture number relies on.
  auto more = parseResponse(text, kMoreAppsFamily, kOwn);
  ASSERT_TRUE(more);
  EXPECT_EQ(more->appsCount, 4);
  ASSERT_EQ(more->items.size(), 4u);
  EXPECT_EQ(more->items[1].id, kOwn);
}

TEST(PromoDescriptor, VersionIsAWholeNumberPlainOrQuotedElseZero) {
  struct Case {
    const char* version;
    // A version that cannot be read becomes 0 and does not make the whole text invalid.
    // 99999999999 is beyond a 32-bit int and gives 0, not a wrapped number, while -2 is kept as it
    // is.
    int expected;
  } cases[] = {{"3", 3},    {"\"3\"", 3}, {"3.5", 0}, {"\"3.5\"", 0},    {"\"three\"", 0},
               {"\"\"", 0}, {"null", 0},  {"-2", -2}, {"99999999999", 0}};
  for (const Case& c : cases) {
    // The version is pasted in as raw JSON, so the quoted cases bring their own quotes: "3" gives
    // {"Version": 3}.
    auto d = parseResponse(std::string(R"({"Version": )") + c.version + "}", kNativeAdsFamily, kOwn);
    ASSERT_TRUE(d) << c.version;
    EXPECT_EQ(d->version, c.expected) << c.version;
    EXPECT_EQ(d->appsCount, 0) << "no list reads as an empty one";
  }
  // A missing version key reads as 0 too, like an unreadable value.
  EXPECT_EQ(parseResponse(R"({"AppsList-Android": []})", kNativeAdsFamily, kOwn)->version, 0);
}

TEST(PromoDescriptor, TextsThatAreNoDescriptorLogTheFamilysParseError) {
  struct Case {
    const char* text;
    const PromoFamily* family;
    // In order: no JSON at all, a list that is an object, a list entry that is a string, a root
    // that is an array, and a text that breaks off.
    const char* message;
  } cases[] = {
      {"<html>404</html>", &kGifFamily, "Gif Ads: Json parse error"},
      {R"({"Version": 1, "AppsList-Android": {"AppTitle": "x"}})", &kSelfCrossPromoFamily,
       "SelfCrossPromo: Json parse error"},
      {R"({"Version": 1, "AppsList-Android": ["x"]})", &kNativeAdsFamily, "NativeAds: Json parse error"},
      {R"([1, 2])", &kMoreAppsFamily, "MoreAppsPage: Json parse error"},
      {R"({"Version": 1, "AppsList-Android": [)", &kNativeAdsFamily, "NativeAds: Json parse error"},
  };
  for (const Case& c : cases) {
    // Two cases expect the same NativeAds message, so one left over from an earlier case would
    // hide a missing one.
    engine::logging::clear();
    EXPECT_FALSE(parseResponse(c.text, *c.family, kOwn)) << c.text;
    EXPECT_TRUE(engine::logging::containsError(c.message)) << c.text;
  }
}

// A hostile server (or a cache it filled) can nest an answer far deeper than any stack.
TEST(PromoDescriptor, DeeplyNestedAnswersAreRefusedByEveryFamily) {
  const int depth = 100000;
  const std::string nested = std::string(depth, '[') + std::string(depth, ']');
  // The nesting sits under a key nobody reads, inside a field that is read, and around the whole
  // text, so skipping unknown keys is no way past the limit.
  const std::string cases[] = {
      R"({"Version": 1, "x": )" + nested + "}",
      R"({"Version": 1, "AppsList-Android": [{"AppTitle": )" + nested + "}]}",
      std::string(depth, '[') + "{}" + std::string(depth, ']'),
  };
  for (const PromoFamily* family : {&kGifFamily, &kSelfCrossPromoFamily, &kNativeAdsFamily, &kMoreAppsFamily})
    for (const std::string& text : cases) {
      engine::logging::clear();
      // Each text is at least 200,000 characters long, so a failure prints only its first 40.
      EXPECT_FALSE(parseResponse(text, *family, kOwn)) << family->text.parseError << " " << text.substr(0, 40);
      EXPECT_TRUE(engine::logging::containsError(family->text.parseError));
    }
}

TEST(PromoDescriptor, CacheFileNamesPerFamily) {
  using Norvane::MoreAppsPage::Utils;
  using Norvane::SelfCrossPromo::GifCrossPromotionUtils_Kiv;
  using Norvane::SelfCrossPromo::NativeAdsUtils;
  using Norvane::SelfCrossPromo::SelfCrossPromoUtils;
  // Media numbers go into the name without padding, as 12 and 10 show. Renaming a file here and in
  // the code would leave what is already cached under the old name unread.
  EXPECT_EQ(GifCrossPromotionUtils_Kiv::getSettingsFilePath("/d"), "/d/Norvane_GifData.json");
  EXPECT_EQ(GifCrossPromotionUtils_Kiv::getImagePath(12, "/d"), "/d/NativeGifAds_12.mp4");
  EXPECT_STREQ(SelfCrossPromoUtils::kMoreAppsFilename, "Norvane_SelfCrossPromo.json");
  EXPECT_EQ(SelfCrossPromoUtils::getImagePath(0, "/d"), "/d/SelfCrossPromo_0.png");
  EXPECT_STREQ(NativeAdsUtils::kMoreAppsFilename, "Norvane_NativeAds.json");
  EXPECT_EQ(NativeAdsUtils::getImagePath(3, "/d"), "/d/NativeAds_3.png");
  EXPECT_STREQ(Utils::kMoreAppsFilename, "Norvane_MoreApps.json");
  EXPECT_EQ(Utils::getImagePath(10, "/d"), "/d/MoreAppIcon_10.png");
  EXPECT_STREQ(KEY_VERSION, "Version");
  // The list's key is put together from two parts; the descriptors in these tests spell it out
  // whole.
  EXPECT_EQ(std::string(KEY_APPLIST) + KEY_ANDROID, "AppsList-Android");
}

}  // namespace
