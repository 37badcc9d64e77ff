#include "crosspromo/NativeAdsHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

namespace {
constexpr float kTileSeconds = 10;
}

engine::Routine<> NativeAdsHandler::updateUI(bool forceReplace) {
  if (!currentDesc_) {
    engine::logError("crosspromo", family().text.noDescriptor);
    co_return;
  }
  while (true) {
    co_await ensurePictures(forceReplace);
    if (splashLoadCrossPromotion) co_return;
    if (!showRandomApp()) co_return;
    if (!forceReplace && !updatesChecked()) checkForUpdates();
    co_await engine::wait(kTileSeconds);
  }
}

void NativeAdsHandler::reflect(engine::TypeInfo<NativeAdsHandler>& t) { reflectStill(t); }

TOVENDALE_COMPONENT(NativeAdsHandler);
