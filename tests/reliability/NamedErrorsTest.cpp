// Errors about damaged downloads and cached files name the file at fault and what is wrong
// with it, never only the family or the library's own words.
#include <gtest/gtest.h>

#include "crosspromo/PromoDescriptor.h"
#include "crosspromo/PromoFamily.h"
#include "engine/core/Log.h"

namespace {

using engine::logging::containsError;

struct Unreadable {
  const char* what;
  const char* text;
  const char* expected;
};

TEST(NamedErrors, AnUnreadablePromotionDescriptorNamesItsFileAndTheReason) {
  const Unreadable cases[] = {
      {"not JSON", "{\"Version\": ", "MoreAppsPage: Json parse error: Norvane_MoreApps.json: not valid JSON at line 1"},
      {"not an object", "[1, 2]", "MoreAppsPage: Json parse error: Norvane_MoreApps.json: not a JSON object"},
      {"a key given twice", R"({"Version": 1, "Version": 2})",
       "MoreAppsPage: Json parse error: Norvane_MoreApps.json: the key 'Version' is given twice"},
  };
  for (const Unreadable& c : cases) {
    SCOPED_TRACE(c.what);
    engine::logging::clear();
    EXPECT_FALSE(parseResponse(c.text, kMoreAppsFamily, "com.example", kMoreAppsFamily.descriptorFile));
    EXPECT_TRUE(containsError(c.expected));
  }
}

TEST(NamedErrors, ADownloadedDescriptorWithAWrongItemSaysWhichOne) {
  engine::logging::clear();
  EXPECT_FALSE(parseResponse(R"({"AppsList-Android": [{"Id": "a"}, 7]})", kNativeAdsFamily, "com.example"));
  EXPECT_TRUE(containsError("NativeAds: Json parse error: the downloaded descriptor: item 1 is not an object"));
}

}  // namespace
