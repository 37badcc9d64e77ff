// StillPromoHandler — what the still-picture promotions (self cross-promotion and promo
// tiles) share: the "showAds" gate at start, the cache read or first update check, the pass
// over the pictures, and showing a random app with its store page on the buttons.
#pragma once

#include <string>

#include "crosspromo/PromoComponent.h"
#include "crosspromo/PromoServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class StillPromoHandler : public PromoComponent {
 public:
  engine::Ref<engine::Image> promoImage;  // the picture; its object is shown or hidden whole
  engine::Ref<engine::Button> playBtn;

  void start() override;

  int shownIndex() const { return randomNumberofApps; }
  const std::string& shownId() const { return id; }

 protected:
  using PromoComponent::PromoComponent;

  template <class T>
  static void reflectStill(engine::TypeInfo<T>& t);

  // The family's descriptor address on the hub.
  virtual std::string addressOf(const PromoHub& hub) const = 0;
  // The buttons that open the shown app's store page.
  virtual void wireButtons(const std::string& packageId);

  void checkForUpdates();
  engine::Routine<> loadThenReloadMedia();
  // Ensures each picture is cached (downloaded when forced or missing); failures are logged.
  engine::Routine<> ensurePictures(bool forceReplace);
  // Picks a random app and shows it; false when there is none.
  bool showRandomApp();

  std::string configFileUrl;
  int randomNumberofApps = 0;
  std::string id;
};

template <class T>
void StillPromoHandler::reflectStill(engine::TypeInfo<T>& t) {
  reflectPromo(t);
  t.field("PromoImage", static_cast<engine::Ref<engine::Image> T::*>(&StillPromoHandler::promoImage))
      .field("PlayBtn", static_cast<engine::Ref<engine::Button> T::*>(&StillPromoHandler::playBtn));
}
