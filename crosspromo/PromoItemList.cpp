#include "crosspromo/PromoItemList.h"

TOVENDALE_COMPONENT_NAMED(Norvane::MoreAppsPage::ItemLoader, "Norvane.MoreAppsPage.ItemLoader");
TOVENDALE_COMPONENT_NAMED(Norvane::SelfCrossPromo::NativeAdsItemLoader, "Norvane.SelfCrossPromo.NativeAdsItemLoader");
TOVENDALE_COMPONENT_NAMED(Norvane::SelfCrossPromo::SelfCrossPromoItemLoader,
                          "Norvane.SelfCrossPromo.SelfCrossPromoItemLoader");
