#include "crosspromo/MoreAppsScrollController.h"

#include "crosspromo/ItemView.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace Norvane::MoreAppsPage {

void MoreAppsScrollController::addItem(const ItemContainer& container) {
  const engine::Transform& original = itemTemplate_->transform();
  engine::GameObject* copy = engine::instantiate(itemTemplate_->gameObject(), &fitter_->transform());
  copy->setActive(true);
  if (auto* view = copy->getComponent<ItemView>()) {
    view->btn->addListener(container.btnAction);
    view->appName->text = container.appName;
    view->icon->sprite = container.sprite;
  } else {
    engine::logError("crosspromo", "more-apps entry template '" + original.gameObject().path() + "' has no ItemView");
  }
  engine::Vec3 at = original.localPosition();
  at.x += float(itemCount_) * (original.size().x + spacing_);
  copy->transform().setLocalPosition(at);
  copy->transform().setLocalScale({1, 1, 1});
  ++itemCount_;
}

void MoreAppsScrollController::clearList() {
  itemCount_ = 0;
  for (engine::Transform* child : fitter_->transform().children()) engine::destroy(&child->gameObject());
}

void MoreAppsScrollController::reflect(engine::TypeInfo<MoreAppsScrollController>& t) {
  t.field("_itemTemplate", &MoreAppsScrollController::itemTemplate_)
      .field("_fitter", &MoreAppsScrollController::fitter_)
      .field("_spacing", &MoreAppsScrollController::spacing_);
}

TOVENDALE_COMPONENT_NAMED(MoreAppsScrollController, "Norvane.MoreAppsPage.MoreAppsScrollController");

}  // namespace Norvane::MoreAppsPage
