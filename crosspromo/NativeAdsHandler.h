// NativeAdsHandler — a promo tile: a still picture of one of the makers' apps with a button
// to its store page, changing to another random app every 10 seconds.
#pragma once

#include "crosspromo/StillPromoHandler.h"

class NativeAdsHandler : public StillPromoHandler {
 public:
  NativeAdsHandler() : StillPromoHandler(kNativeAdsFamily) {}

  static void reflect(engine::TypeInfo<NativeAdsHandler>& t);

 protected:
  std::string addressOf(const PromoHub& hub) const override { return hub.nativeAdsLink; }
  engine::Routine<> reloadMedia(bool forceReplace) override { return updateUI(forceReplace); }

 private:
  engine::Routine<> updateUI(bool forceReplace);
};
