/*
 * Shows a random app from the cached descriptor and starts the run's update check afterwards.
 * updateUI is the reload step the base class calls: it fetches pictures, stops there for a loader
 * copy, and otherwise displays an app.
 */
#include "crosspromo/SelfCrossPromotionHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

bool SelfCrossPromotionHandler::_updatesChecked = false;

engine::Routine<> SelfCrossPromotionHandler::updateUI(bool forceReplace) {
  if (!_currentDesc) {
    engine::logError("crosspromo", family().text.noDescriptor);
    co_return;
  }
  co_await ensurePictures(forceReplace);
  if (SplashLoadCrossPromotion) co_return;
  if (!showRandomApp()) co_return;
  // A forced pass starts no check, and checkForUpdates sets the shared flag, so further copies
  // skip theirs.
  if (!forceReplace && !_updatesChecked) checkForUpdates();
}

void SelfCrossPromotionHandler::wireButtons(const std::string& packageId) {
  StillPromoHandler::wireButtons(packageId);
  // Old listeners go first; otherwise a second display would leave one tap opening two store
  // pages.
  OkBtn->removeAllListeners();
  OkBtn->addListener(getBtnAction(packageId));
}

void SelfCrossPromotionHandler::reflect(engine::TypeInfo<SelfCrossPromotionHandler>& t) {
  reflectStill(t);
  t.field("OkBtn", &SelfCrossPromotionHandler::OkBtn);
}

TOVENDALE_COMPONENT(SelfCrossPromotionHandler);
