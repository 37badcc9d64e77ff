/*
 * Lays the entries out in one row by arithmetic on _itemCount: AddItem copies the template, fills
 * the copy's ItemView and places it, and ClearList sets the row back to its start.
 */
#include "crosspromo/MoreAppsScrollController.h"

#include "crosspromo/ItemView.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace Norvane::MoreAppsPage {

void MoreAppsScrollController::AddItem(const ItemContainer& container) {
  const engine::Transform& original = _itemTemplate->transform();
  engine::GameObject* copy = engine::instantiate(_itemTemplate->gameObject(), &_fitter->transform());
  copy->setActive(true);
  if (auto* view = copy->getComponent<ItemView>()) {
    view->btn->addListener(container.btnAction);
    view->appName->text = container.appName;
    view->icon->sprite = container.sprite;
  } else {
    engine::logError("crosspromo", "more-apps entry template '" + original.gameObject().path() + "' has no ItemView");
  }
  engine::Vec3 at = original.localPosition();
  // With the template at x 10, 200 wide and a spacing of 20, the third entry (_itemCount 2) lands
  // at 10 + 2 * 220 = 450.
  at.x += float(_itemCount) * (original.size().x + _spacing);
  copy->transform().setLocalPosition(at);
  copy->transform().setLocalScale({1, 1, 1});
  ++_itemCount;
}

void MoreAppsScrollController::ClearList() {
  // Without the reset, new entries would start after the removed ones. Everything under _fitter
  // goes, so the template must live elsewhere.
  _itemCount = 0;
  for (engine::Transform* child : _fitter->transform().children()) engine::destroy(&child->gameObject());
}

void MoreAppsScrollController::reflect(engine::TypeInfo<MoreAppsScrollController>& t) {
  t.field("_itemTemplate", &MoreAppsScrollController::_itemTemplate)
      .field("_fitter", &MoreAppsScrollController::_fitter)
      .field("_spacing", &MoreAppsScrollController::_spacing);
}

TOVENDALE_COMPONENT_NAMED(MoreAppsScrollController, "Norvane.MoreAppsPage.MoreAppsScrollController");

}  // namespace Norvane::MoreAppsPage
