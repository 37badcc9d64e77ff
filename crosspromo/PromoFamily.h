// PromoFamily — the four promotion families (video, self cross-promotion, promo tiles,
// more-apps page): their cache file names, log texts and small differences, and the
// utility classes over their cache in the persistent data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/Picture.h"
#include "engine/ui/Sprite.h"

// The texts one family writes to the logs (error texts ending in ": " get the error or path).
struct PromoTexts {
  const char* parseError;
  const char* downloadError;
  const char* downloaded;
  const char* unreadable;
  const char* notNew;
  const char* firstTime;
  const char* mediaError;
  const char* noDescriptor;
  const char* mediaFailed;  // nullptr: not written by this family
  const char* dataPath;     // nullptr: not written by this family
};

struct PromoFamily {
  const char* descriptorFile;
  const char* mediaPrefix;  // media file of item i: prefix + i + suffix
  const char* mediaSuffix;
  PromoTexts text;
  bool keepsOwnApp = false;             // this app's entry stays in Items (listed elsewhere)
  bool testsReachability = true;        // no request at all when the device reports no network
  bool logsParsing = false;             // the video family's extra "result." lines
  bool deletesEveryListedFile = false;  // new version: delete 0..count-1, not the surplus slots
  // What the family keeps of a descriptor and its media: its layout shows a few apps, and
  // a server (plain http lets anyone on the path answer) must not fill the data folder.
  int maxItems = 6;
  std::uintmax_t maxCachedBytes = 3u << 20;  // the media of all its items together
};

inline constexpr PromoFamily kGifFamily{
    .descriptorFile = "Norvane_GifData.json",
    .mediaPrefix = "NativeGifAds_",
    .mediaSuffix = ".mp4",
    .text = {"Gif Ads: Json parse error", "Gif Ads: WWW error: ", "Gif Ads: Descriptor downloaded",
             "NativeAds: Error parsing downloaded descriptor file", "NativeAds: Downloaded version is not new.",
             "NativeAds: First time file load", "NativeAds: WWW error: ", "NativeAds: desciptor is NULL", nullptr,
             nullptr},
    .logsParsing = true,
    .deletesEveryListedFile = true,
    .maxItems = 4,
    .maxCachedBytes = 6u << 20,
};

inline constexpr PromoFamily kSelfCrossPromoFamily{
    .descriptorFile = "Norvane_SelfCrossPromo.json",
    .mediaPrefix = "SelfCrossPromo_",
    .mediaSuffix = ".png",
    .text = {"SelfCrossPromo: Json parse error", "SelfCrossPromo: WWW error: ", "SelfCrossPromo: Descriptor downloaded",
             "SelfCrossPromo: Error parsing downloaded descriptor file",
             "SelfCrossPromo: Downloaded version is not new.", "SelfCrossPromo: First time file load",
             "SelfCrossPromo: WWW error: ", "SelfCrossPromo: desciptor is NULL",
             "SelfCrossPromo: Failded to load image", "SelfCrossPromo: data path: "},
};

inline constexpr PromoFamily kNativeAdsFamily{
    .descriptorFile = "Norvane_NativeAds.json",
    .mediaPrefix = "NativeAds_",
    .mediaSuffix = ".png",
    .text = {"NativeAds: Json parse error", "NativeAds: WWW error: ", "NativeAds: Descriptor downloaded",
             "NativeAds: Error parsing downloaded descriptor file", "NativeAds: Downloaded version is not new.",
             "NativeAds: First time file load", "NativeAds: WWW error: ", "NativeAds: desciptor is NULL",
             "NativeAds: Failded to load image", "NativeAds: data path: "},
};

inline constexpr PromoFamily kMoreAppsFamily{
    .descriptorFile = "Norvane_MoreApps.json",
    .mediaPrefix = "MoreAppIcon_",
    .mediaSuffix = ".png",
    .text = {"MoreAppsPage: Json parse error", "MoreAppsPage: WWW error: ", "MoreAppsPage: Descriptor downloaded",
             "MoreAppsPage: Error parsing downloaded descriptor file", "MoreAppsPage: Downloaded version is not new.",
             "MoreAppsPage: First time file load", "MoreAppsPage: WWW error: ", "MoreAppsPage: desciptor is NULL",
             "MoreAppsPage: Failded to load image", "MoreAppsPage: data path: "},
    .keepsOwnApp = true,
    .testsReachability = false,
    .maxItems = 8,
};

// The media file name of item `index`.
std::string mediaFileName(const PromoFamily& family, int index);

// The sprite of a cached picture of the family in `folder` (published as "promo:" + its file
// name); empty when the file is missing or is no picture.
engine::Sprite mediaSprite(const PromoFamily& family, int index, const std::filesystem::path& folder);
// The same in the data folder.
engine::Sprite mediaSprite(const PromoFamily& family, int index);

// Static operations over one family's cache; the four families use it under their names.
template <const PromoFamily& F>
struct PromoUtils {
  static constexpr const char* kMoreAppsFilename = F.descriptorFile;

  // Persistent data folder joined with the descriptor file name.
  static std::string getSettingsFilePath(const std::filesystem::path& basePath);
  static std::string getSettingsFilePath();
  static bool configFileExists(const std::filesystem::path& basePath);
  static bool configFileExists();
  // Persistent data folder joined with the media file name of item `index`.
  static std::string getImagePath(int index, const std::filesystem::path& basePath);
  static std::string getImagePath(int index);
  // The decoded picture of a cached file (PNG or JPEG, by content); nothing when the file
  // is missing or is no picture.
  static std::optional<engine::Picture> loadPng(const std::string& path);
  // A sprite of the whole picture, published under a name of its own.
  static engine::Sprite spriteFromTex2d(engine::Picture texture, const std::string& name);
  // The sprite of item `index`'s cached picture; empty when the file is missing or unreadable.
  static engine::Sprite getSprite(int index);
};

namespace Norvane::SelfCrossPromo {
using GifCrossPromotionUtils_Kiv = PromoUtils<kGifFamily>;
using SelfCrossPromoUtils = PromoUtils<kSelfCrossPromoFamily>;
using NativeAdsUtils = PromoUtils<kNativeAdsFamily>;
}  // namespace Norvane::SelfCrossPromo
namespace Norvane::MoreAppsPage {
using Utils = PromoUtils<kMoreAppsFamily>;
}
