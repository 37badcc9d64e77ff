/*
 * Ties the app lists of a scene file to the components that hold them. The field traits convert
 * one entry between JSON and ItemElement, and reflectList registers both lists for whichever
 * component class calls it, so the three classes share the same keys.
 */
#include "crosspromo/PromoItemList.h"

#include "engine/core/Reflection.h"

template <>
struct engine::FieldTraits<ItemElement> : engine::PlainFieldTraits<ItemElement> {
  static const char* name() { return "app"; }
  static void read(ItemElement& v, const Json& j, LoadContext& ctx, const char* f) {
    if (!j.is_object()) return ctx.error(f, "expected {\"AppIcon\", \"AppName\", \"AppId\"}");
    // A missing key is no error and leaves its member as it was: {"AppId": "a.b"} sets the id
    // alone.
    if (j.contains("AppIcon")) FieldTraits<Sprite>::read(v.appIcon, j["AppIcon"], ctx, f);
    if (j.contains("AppName")) FieldTraits<std::string>::read(v.appName, j["AppName"], ctx, f);
    if (j.contains("AppId")) FieldTraits<std::string>::read(v.appId, j["AppId"], ctx, f);
  }
  static Json write(const ItemElement& v) {
    return Json{{"AppIcon", FieldTraits<Sprite>::write(v.appIcon)}, {"AppName", v.appName}, {"AppId", v.appId}};
  }
};

template <class T>
void PromoItemList::reflectList(engine::TypeInfo<T>& t) {
  // A pointer to an inherited member has the base class's type; the cast turns it into a member
  // pointer of T, the class being described.
  t.field("AndroidApps", static_cast<std::vector<ItemElement> T::*>(&PromoItemList::androidApps))
      .field("IosApps", static_cast<std::vector<ItemElement> T::*>(&PromoItemList::iosApps));
}

namespace Norvane::MoreAppsPage {
void ItemLoader::reflect(engine::TypeInfo<ItemLoader>& t) { reflectList(t); }
}  // namespace Norvane::MoreAppsPage

namespace Norvane::SelfCrossPromo {
void NativeAdsItemLoader::reflect(engine::TypeInfo<NativeAdsItemLoader>& t) { reflectList(t); }
void SelfCrossPromoItemLoader::reflect(engine::TypeInfo<SelfCrossPromoItemLoader>& t) { reflectList(t); }
}  // namespace Norvane::SelfCrossPromo

TOVENDALE_COMPONENT_NAMED(Norvane::MoreAppsPage::ItemLoader, "Norvane.MoreAppsPage.ItemLoader");
TOVENDALE_COMPONENT_NAMED(Norvane::SelfCrossPromo::NativeAdsItemLoader, "Norvane.SelfCrossPromo.NativeAdsItemLoader");
TOVENDALE_COMPONENT_NAMED(Norvane::SelfCrossPromo::SelfCrossPromoItemLoader,
                          "Norvane.SelfCrossPromo.SelfCrossPromoItemLoader");
