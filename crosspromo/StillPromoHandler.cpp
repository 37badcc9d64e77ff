/*
 * Gates, loads and shows one promoted app as a still picture. Start runs either the cache path,
 * which reads the descriptor and then calls reloadMedia, or a first descriptor download when
 * nothing is cached. Both run as routines, so start returns before either is done.
 */
#include "crosspromo/StillPromoHandler.h"

#include "crosspromo/RoutineWithData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/Files.h"

void StillPromoHandler::start() {
  // Comes before the ads gate, so a refused start also leaves the picture hidden; showRandomApp
  // turns it on again.
  if (!splashLoadCrossPromotion) promoImage->gameObject().setActive(false);
  PromoServices& services = PromoServices::current();
  PromoHub hub = services.hub();
  if (!services.showAds() && !hub.testingInEditor) return;
  configFileUrl = addressOf(hub);
  if (hasCachedDescriptor()) {
    startRoutine(loadThenReloadMedia());
  } else if (services.isReachable()) {
    checkForUpdates();
  }
  if (family().text.dataPath) logOnLine(family().text.dataPath + descriptorPath());
}

engine::Routine<> StillPromoHandler::loadThenReloadMedia() {
  co_await loadConfig();
  co_await reloadMedia(false);
}

void StillPromoHandler::checkForUpdates() {
  updatesChecked() = true;
  startRoutine(downloadJsonDescriptor(configFileUrl));
}

engine::Routine<> StillPromoHandler::ensurePictures(bool forceReplace) {
  // The descriptor and its size are read again on each pass, because the routine is suspended
  // during a download and either may change meanwhile.
  for (int i = 0; currentDesc_ && i < int(currentDesc_->items.size()); ++i) {
    if (!forceReplace && mediaExists(i)) continue;
    RoutineWithData<bool> download(downloadImage(i));
    co_await download.routine;
    if (!download.result.value_or(false)) engine::logError("crosspromo", family().text.mediaFailed);
  }
}

bool StillPromoHandler::showRandomApp() {
  if (!currentDesc_ || currentDesc_->items.empty()) return false;
  // r indexes items directly, so the upper bound has to be exclusive.
  int r = engine::world().random().range(0, int(currentDesc_->items.size()));
  randomNumberofApps = r;
  id = currentDesc_->items[r].id.value_or("");
  promoImage->gameObject().setActive(true);
  // A picture whose download failed leaves the one shown before.
  if (engine::Sprite picture = mediaSprite(r)) promoImage->sprite = picture;
  wireButtons(id);
  return true;
}

void StillPromoHandler::wireButtons(const std::string& packageId) {
  // showRandomApp can run more than once, and without this one press would also open the page of
  // the app shown before.
  playBtn->removeAllListeners();
  playBtn->addListener(getBtnAction(packageId));
}
