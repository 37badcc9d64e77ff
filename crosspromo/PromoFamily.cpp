/*
 * Turns a family and an item index into a path in the data folder, and a cached picture file into
 * a sprite. Paths come from the family's constants alone, so a file written under such a name is
 * found again without an index being kept anywhere. For a sprite, mediaSprite has loadPng read and
 * decode the file, then hands the pixels to spriteFromTex2d, which publishes them in the current
 * world's render system. A failure on the way ends as an empty sprite, which callers have to
 * expect.
 */
#include "crosspromo/PromoFamily.h"

#include "crosspromo/PromoDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "engine/ui/RenderSystem.h"

// Item 2 of kNativeAdsFamily gives "NativeAds_2.png".
std::string mediaFileName(const PromoFamily& family, int index) {
  return family.mediaPrefix + std::to_string(index) + family.mediaSuffix;
}

template <const PromoFamily& F>
std::string PromoUtils<F>::getSettingsFilePath(const std::filesystem::path& basePath) {
  return (basePath / F.descriptorFile).string();
}

template <const PromoFamily& F>
std::string PromoUtils<F>::getSettingsFilePath() {
  return getSettingsFilePath(engine::dataFolder());
}

template <const PromoFamily& F>
bool PromoUtils<F>::configFileExists(const std::filesystem::path& basePath) {
  return engine::Files::anywhere().exists(getSettingsFilePath(basePath));
}

template <const PromoFamily& F>
bool PromoUtils<F>::configFileExists() {
  return configFileExists(engine::dataFolder());
}

template <const PromoFamily& F>
std::string PromoUtils<F>::getImagePath(int index, const std::filesystem::path& basePath) {
  return (basePath / mediaFileName(F, index)).string();
}

template <const PromoFamily& F>
std::string PromoUtils<F>::getImagePath(int index) {
  return getImagePath(index, engine::dataFolder());
}

template <const PromoFamily& F>
std::optional<engine::Picture> PromoUtils<F>::loadPng(const std::string& path) {
  engine::Files files = engine::Files::anywhere();
  if (!files.exists(path)) return std::nullopt;
  auto bytes = files.readBytes(path);
  std::optional<engine::PixelImage> decoded = bytes ? engine::decodeImage(*bytes, path) : std::nullopt;
  // The pixels are moved into rgba unconverted, so a picture without exactly four channels is
  // turned down.
  if (!decoded || decoded->channels != 4) return std::nullopt;
  engine::Picture picture;
  picture.width = decoded->width;
  picture.height = decoded->height;
  picture.rgba = std::move(decoded->pixels);
  return picture;
}

template <const PromoFamily& F>
engine::Sprite PromoUtils<F>::spriteFromTex2d(engine::Picture texture, const std::string& name) {
  auto* rs = engine::world().system<engine::RenderSystem>();
  // The sprite carries just the name, so it is made only after the picture has been stored under
  // that name.
  if (!rs || !rs->sprites().setPicture(name, std::move(texture))) return {};
  return engine::Sprite{name};
}

template <const PromoFamily& F>
engine::Sprite PromoUtils<F>::getSprite(int index) {
  return mediaSprite(F, index);
}

engine::Sprite mediaSprite(const PromoFamily& family, int index) {
  return mediaSprite(family, index, engine::dataFolder());
}

engine::Sprite mediaSprite(const PromoFamily& family, int index, const std::filesystem::path& folder) {
  // Neither helper uses its family parameter, so one instance serves all families; the family
  // counts only through the file name.
  std::optional<engine::Picture> picture =
      PromoUtils<kSelfCrossPromoFamily>::loadPng((folder / mediaFileName(family, index)).string());
  if (!picture) return {};
  // One name per cache file: a picture read again replaces the old pixels instead of piling up.
  return PromoUtils<kSelfCrossPromoFamily>::spriteFromTex2d(std::move(*picture),
                                                            std::string("promo:") + mediaFileName(family, index));
}

// The template bodies are in this source file, so other files can link only to the families
// instantiated here; a new family needs its own line.
template struct PromoUtils<kGifFamily>;
template struct PromoUtils<kSelfCrossPromoFamily>;
template struct PromoUtils<kNativeAdsFamily>;
template struct PromoUtils<kMoreAppsFamily>;
