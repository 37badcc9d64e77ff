// PromoComponent — what every promotion component shares: the role flag, the current
// descriptor, the cache read (the data folder's, else the catalog bundled in the content
// folder, read where it is), the descriptor download and update with its version rules, and
// the media download. Each family's component fills in how it reloads its media.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "crosspromo/PromoDescriptor.h"
#include "crosspromo/PromoFamily.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class PromoComponent : public engine::Behaviour {
 public:
  bool splashLoadCrossPromotion = false;  // loader copy (true) or display copy (false)
  bool logOn = false;                     // the optional log lines

  const std::optional<CrossPromoDescriptor>& currentDescriptor() const { return currentDesc_; }

 protected:
  explicit PromoComponent(const PromoFamily& family) : family_(family) {}

  template <class T>
  static void reflectPromo(engine::TypeInfo<T>& t);

  const PromoFamily& family() const { return family_; }
  // Whether the data folder or the bundled catalog has a descriptor of the family.
  bool hasCachedDescriptor() const;
  // Makes the cached descriptor file's parse the current descriptor (none when it does not
  // parse): the data folder's, or the bundled one while the data folder has none. Read and
  // parsed off the frame loop.
  engine::Routine<> loadConfig();
  // Whether an update check of the family was started in this run (by any copy).
  bool& updatesChecked() const;
  // Opens the store page of `id`.
  static std::function<void()> getBtnAction(const std::string& id);
  // Downloads the media of Items[index] into its cache file: true when written, false on an
  // error, nothing when the family found no network and did not try.
  engine::Routine<std::optional<bool>> downloadImage(int index);
  engine::Routine<> downloadJsonDescriptor(std::string url);
  // The descriptor update with the downloaded text (updateNativeAds / updateMoreAppsPage).
  engine::Routine<> updateDescriptor(std::string json);

  // The family's media routine (loadImages / updateUI).
  virtual engine::Routine<> reloadMedia(bool forceReplace) = 0;
  // After a download error was logged.
  virtual void descriptorDownloadFailed() {}
  // After an unreadable download was logged.
  virtual engine::Routine<> descriptorUnreadable();
  // After "version not new" was logged.
  virtual engine::Routine<> versionNotNew();
  // Whether an existing descriptor file takes part in the version comparison.
  virtual bool comparesWithCache() const { return true; }

  void logOnLine(const std::string& line) const;
  std::string descriptorPath() const;
  std::string mediaPath(int index) const;
  bool mediaExists(int index) const;
  // The sprite of item `index`'s media; empty when missing or no picture.
  engine::Sprite mediaSprite(int index) const;

  std::optional<CrossPromoDescriptor> currentDesc_;

 private:
  void deleteStaleMedia(const CrossPromoDescriptor& fresh);
  // Where item `index`'s media is: the data folder (downloads), or the bundle while the
  // current descriptor is the bundled one and nothing was downloaded for the item.
  std::filesystem::path mediaFolder(int index) const;

  const PromoFamily& family_;
  bool fromBundle_ = false;  // the current descriptor is the bundled catalog's
};

template <class T>
void PromoComponent::reflectPromo(engine::TypeInfo<T>& t) {
  t.field("SplashLoadCrossPromotion", static_cast<bool T::*>(&PromoComponent::splashLoadCrossPromotion))
      .field("logOn", static_cast<bool T::*>(&PromoComponent::logOn));
}
