// SelfCrossPromotionHandler — one of the makers' other apps as a still picture with two
// buttons to its store page. A loader copy only fills the cache; a display copy shows a
// random app once its pictures are in, and again after an update brings a new version.
#pragma once

#include "crosspromo/StillPromoHandler.h"

class SelfCrossPromotionHandler : public StillPromoHandler {
 public:
  SelfCrossPromotionHandler() : StillPromoHandler(kSelfCrossPromoFamily) {}

  engine::Ref<engine::Button> okBtn;

  static void reflect(engine::TypeInfo<SelfCrossPromotionHandler>& t);

 protected:
  std::string addressOf(const PromoHub& hub) const override { return hub.loadingScreenLink; }
  void wireButtons(const std::string& packageId) override;
  engine::Routine<> reloadMedia(bool forceReplace) override { return updateUI(forceReplace); }

 private:
  engine::Routine<> updateUI(bool forceReplace);
};
