// MoreAppsHandler — the more-apps page: a scrolling list of the makers' apps. It starts
// with the static list of the scene's ItemLoader and replaces it with the downloaded list
// once a descriptor and its pictures are there. No "showAds" gate applies to it.
#pragma once

#include <string>

#include "crosspromo/PromoComponent.h"
#include "engine/ui/Button.h"

class MoreAppsHandler : public PromoComponent {
 public:
  MoreAppsHandler() : PromoComponent(kMoreAppsFamily) {}

  void start() override;
  static void reflect(engine::TypeInfo<MoreAppsHandler>& t);

 protected:
  engine::Routine<> reloadMedia(bool forceReplace) override { return updateUI(forceReplace); }
  // A loader copy writes whatever it downloads, without comparing versions.
  bool comparesWithCache() const override { return !splashLoadCrossPromotion; }

 private:
  void loadStaticItems();
  void destroyItemLoader();
  void checkForUpdates();
  engine::Routine<> loadThenUpdateUI();
  engine::Routine<> updateUI(bool forceReplace);

  engine::Ref<engine::Button> moreAppsBtn_;  // not used by the logic
  std::string configFileUrl;
};
