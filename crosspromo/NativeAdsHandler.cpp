/*
 * Runs the tile's loop: see to the pictures, show a random app, wait, repeat. A loader copy leaves
 * after the pictures.
 */
#include "crosspromo/NativeAdsHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

bool NativeAdsHandler::_updatesChecked = false;

namespace {
constexpr float kTileSeconds = 10;
}

engine::Routine<> NativeAdsHandler::updateUI(bool forceReplace) {
  if (!_currentDesc) {
    engine::logError("crosspromo", family().text.noDescriptor);
    co_return;
  }
  while (true) {
    co_await ensurePictures(forceReplace);
    if (SplashLoadCrossPromotion) co_return;
    if (!showRandomApp()) co_return;
    // A forced pass follows a descriptor that was just renewed, so it asks for no update.
    if (!forceReplace && !_updatesChecked) checkForUpdates();
    co_await engine::wait(kTileSeconds);
  }
}

void NativeAdsHandler::reflect(engine::TypeInfo<NativeAdsHandler>& t) { reflectStill(t); }

TOVENDALE_COMPONENT(NativeAdsHandler);
