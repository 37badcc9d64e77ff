/*
 * Makes the list entry known to the engine by its full name and exposes its three references by
 * name.
 */
#include "crosspromo/ItemView.h"

#include "engine/core/Reflection.h"

namespace Norvane::MoreAppsPage {

void ItemView::reflect(engine::TypeInfo<ItemView>& t) {
  t.field("icon", &ItemView::icon).field("appName", &ItemView::appName).field("btn", &ItemView::btn);
}

TOVENDALE_COMPONENT_NAMED(ItemView, "Norvane.MoreAppsPage.ItemView");

}  // namespace Norvane::MoreAppsPage
