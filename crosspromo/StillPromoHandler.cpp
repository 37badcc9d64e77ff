/*
 * Runs the still-picture promotions from start to display. start either loads a cached descriptor
 * and reloads the media or begins a descriptor download, and the derived class's reloadMedia then
 * uses ensurePictures and showRandomApp.
 */
#include "crosspromo/StillPromoHandler.h"

#include "crosspromo/RoutineWithData.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Files.h"

void StillPromoHandler::start() {
  // A display copy stays hidden until showRandomApp turns it on, so an early return below leaves
  // no empty picture.
  if (!SplashLoadCrossPromotion) PromoImage->gameObject().setActive(false);
  PromoServices& services = PromoServices::current();
  PromoHub hub = services.hub();
  if (!services.showAds() && !hub.TestingInEditor) return;
  configFileUrl = addressOf(hub);
  seedFromBundle(family());
  if (engine::Files::inDataFolder().exists(family().descriptorFile)) {
    loadConfig();
    startRoutine(reloadMedia(false));
  } else if (services.isReachable()) {
    checkForUpdates();
  }
  if (family().text.dataPath) logOnLine(family().text.dataPath + descriptorPath());
}

void StillPromoHandler::checkForUpdates() {
  // Set before the download starts, so a failed download still counts as this run's check.
  updatesChecked() = true;
  startRoutine(DownloadJsonDescriptor(configFileUrl));
}

engine::Routine<> StillPromoHandler::ensurePictures(bool forceReplace) {
  // The descriptor is tested again on every turn because it may change while a download is
  // awaited.
  for (int i = 0; _currentDesc && i < int(_currentDesc->Items.size()); ++i) {
    if (!forceReplace && mediaExists(i)) continue;
    RoutineWithData<bool> download(downloadImage(i));
    co_await download.routine;
    // No result at all counts as a failure too, and the loop goes on to the next picture.
    if (!download.result.value_or(false)) engine::logError("crosspromo", family().text.mediaFailed);
  }
}

bool StillPromoHandler::showRandomApp() {
  if (!_currentDesc || _currentDesc->Items.empty()) return false;
  // The number is used directly as an index, so the upper bound has to be exclusive: three items
  // give 0, 1 or 2.
  int r = engine::world().random().range(0, int(_currentDesc->Items.size()));
  randomNumberofApps = r;
  id = _currentDesc->Items[r].Id.value_or("");
  PromoImage->gameObject().setActive(true);
  // A picture whose download failed leaves the one shown before.
  if (engine::Sprite picture = mediaSprite(family(), r)) PromoImage->sprite = picture;
  wireButtons(id);
  return true;
}

void StillPromoHandler::wireButtons(const std::string& packageId) {
  PlayBtn->removeAllListeners();
  PlayBtn->addListener(getBtnAction(packageId));
}
