// PromoFamily — the four promotion families (video, self cross-promotion, promo tiles,
// more-apps page): their cache file names, log texts and small differences, and the
// utility classes over their cache in the persistent data folder.
#pragma once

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
};

extern const PromoFamily kGifFamily;
extern const PromoFamily kSelfCrossPromoFamily;
extern const PromoFamily kNativeAdsFamily;
extern const PromoFamily kMoreAppsFamily;

// The media file name of item `index`.
std::string mediaFileName(const PromoFamily& family, int index);

// The sprite of a cached picture of the family (published as "promo:" + its file name);
// empty when the file is missing or is no picture.
engine::Sprite mediaSprite(const PromoFamily& family, int index);

// Static operations over one family's cache; the four families use it under their names.
template <const PromoFamily& F>
struct PromoUtils {
  static constexpr const char* MORE_APPS_FILENAME = F.descriptorFile;

  // Persistent data folder joined with the descriptor file name.
  static std::string GetSettingsFilePath(const std::filesystem::path& basePath);
  static std::string GetSettingsFilePath();
  static bool ConfigFileExists(const std::filesystem::path& basePath);
  static bool ConfigFileExists();
  // Persistent data folder joined with the media file name of item `index`.
  static std::string GetImagePath(int index, const std::filesystem::path& basePath);
  static std::string GetImagePath(int index);
  // The decoded picture of a cached file (PNG or JPEG, by content); nothing when the file
  // is missing or is no picture.
  static std::optional<engine::Picture> LoadPNG(const std::string& path);
  // A sprite of the whole picture, published under a name of its own.
  static engine::Sprite SpriteFromTex2d(engine::Picture texture, const std::string& name);
  // The sprite of item `index`'s cached picture; empty when the file is missing or unreadable.
  static engine::Sprite GetSprite(int index);
};

namespace Norvane::SelfCrossPromo {
using GifCrossPromotionUtils_Kiv = PromoUtils<kGifFamily>;
using SelfCrossPromoUtils = PromoUtils<kSelfCrossPromoFamily>;
using NativeAdsUtils = PromoUtils<kNativeAdsFamily>;
}  // namespace Norvane::SelfCrossPromo
namespace Norvane::MoreAppsPage {
using Utils = PromoUtils<kMoreAppsFamily>;
}

// Copies the family's bundled catalog (content/promo: descriptor and media) into the data
// folder when the data folder has no descriptor of that family yet, so that a first run
// without a network shows the makers' apps. True when it copied the descriptor.
bool seedFromBundle(const PromoFamily& family);
