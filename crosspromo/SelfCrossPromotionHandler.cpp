/*
 * Shows an app from the current descriptor once its pictures are ensured, and gives okBtn that
 * app's action.
 */
#include "crosspromo/SelfCrossPromotionHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

engine::Routine<> SelfCrossPromotionHandler::updateUI(bool forceReplace) {
  if (!currentDesc_) {
    engine::logError("crosspromo", family().text.noDescriptor);
    co_return;
  }
  co_await ensurePictures(forceReplace);
  // Tested after the wait, so a flag set meanwhile still counts.
  if (splashLoadCrossPromotion) co_return;
  if (!showRandomApp()) co_return;
  if (!forceReplace && !updatesChecked()) checkForUpdates();
}

void SelfCrossPromotionHandler::wireButtons(const std::string& packageId) {
  StillPromoHandler::wireButtons(packageId);
  // Without this, wiring another app would keep the previous app's listener too.
  okBtn->removeAllListeners();
  okBtn->addListener(getBtnAction(packageId));
}

void SelfCrossPromotionHandler::reflect(engine::TypeInfo<SelfCrossPromotionHandler>& t) {
  reflectStill(t);
  t.field("OkBtn", &SelfCrossPromotionHandler::okBtn);
}

TOVENDALE_COMPONENT(SelfCrossPromotionHandler);
