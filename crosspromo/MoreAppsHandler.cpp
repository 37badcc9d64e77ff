#include "crosspromo/MoreAppsHandler.h"

#include "crosspromo/MoreAppsScrollController.h"
#include "crosspromo/PromoItemList.h"
#include "crosspromo/PromoServices.h"
#include "crosspromo/RoutineWithData.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

using Norvane::MoreAppsPage::ItemLoader;
using Norvane::MoreAppsPage::MoreAppsScrollController;

namespace {
constexpr float kItemLoaderSeconds = 0.1f;
}

void MoreAppsHandler::start() {
  // The page's address is a setting (empty unless one is configured, so the download fails).
  configFileUrl = PromoServices::current().hub().moreAppsLink;
  loadStaticItems();
  if (hasCachedDescriptor()) {
    startRoutine(loadThenUpdateUI());
  } else {
    checkForUpdates();
  }
  logOnLine(family().text.dataPath + descriptorPath());
}

engine::Routine<> MoreAppsHandler::loadThenUpdateUI() {
  co_await loadConfig();
  co_await updateUI(false);
}

void MoreAppsHandler::loadStaticItems() {
  auto* loader = gameObject().getComponent<ItemLoader>();
  if (!loader) return;
  auto* list = gameObject().getComponent<MoreAppsScrollController>();
  std::string own = PromoServices::current().hub().packageId;
  for (const ItemElement& app : loader->androidApps) {
    if (app.appId == own || !list) continue;
    list->addItem({.sprite = app.appIcon, .appName = app.appName, .btnAction = getBtnAction(app.appId)});
  }
  invoke(&MoreAppsHandler::destroyItemLoader, kItemLoaderSeconds);
}

void MoreAppsHandler::destroyItemLoader() {
  if (auto* loader = gameObject().getComponent<ItemLoader>()) engine::destroy(loader);
}

void MoreAppsHandler::checkForUpdates() {
  updatesChecked() = true;
  startRoutine(downloadJsonDescriptor(configFileUrl));
}

engine::Routine<> MoreAppsHandler::updateUI(bool forceReplace) {
  if (!currentDesc_) {
    engine::logError("crosspromo", family().text.noDescriptor);
    co_return;
  }
  auto* list = gameObject().getComponent<MoreAppsScrollController>();
  std::string own = PromoServices::current().hub().packageId;
  bool cleared = false;
  for (int i = 0; currentDesc_ && i < int(currentDesc_->items.size()); ++i) {
    if (forceReplace || !mediaExists(i)) {
      RoutineWithData<bool> download(downloadImage(i));
      co_await download.routine;
      if (!download.result.value_or(false)) {
        engine::logError("crosspromo", family().text.mediaFailed);
        continue;
      }
    }
    if (splashLoadCrossPromotion || !list || !currentDesc_ || i >= int(currentDesc_->items.size())) continue;
    // The static entries stay until the first downloaded one can take their place.
    if (!cleared) list->clearList();
    cleared = true;
    const AppItem& item = currentDesc_->items[i];
    if (item.id && *item.id == own) continue;
    std::string id = item.id.value_or("");
    list->addItem({.sprite = mediaSprite(i), .appName = item.appTitle.value_or(""), .btnAction = getBtnAction(id)});
  }
  if (!splashLoadCrossPromotion && !forceReplace && !updatesChecked()) checkForUpdates();
}

void MoreAppsHandler::reflect(engine::TypeInfo<MoreAppsHandler>& t) {
  reflectPromo(t);
  t.field("_moreAppsBtn", &MoreAppsHandler::moreAppsBtn_);
}

TOVENDALE_COMPONENT(MoreAppsHandler);
