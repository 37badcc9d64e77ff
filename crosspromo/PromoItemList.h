// PromoItemList — a list of apps set up in the scene file (icon, name, package id), the
// static list a promotion page shows before any descriptor is available. ItemLoader is the
// more-apps page's; the other two families carry lists of the same shape that nothing reads.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Sprite.h"

struct ItemElement {
  engine::Sprite AppIcon;
  std::string AppName;
  std::string AppId;  // store package id
};

template <>
struct engine::FieldTraits<ItemElement> : engine::PlainFieldTraits<ItemElement> {
  static const char* name() { return "app"; }
  static void read(ItemElement& v, const Json& j, LoadContext& ctx, const char* f) {
    if (!j.is_object()) return ctx.error(f, "expected {\"AppIcon\", \"AppName\", \"AppId\"}");
    if (j.contains("AppIcon")) FieldTraits<Sprite>::read(v.AppIcon, j["AppIcon"], ctx, f);
    if (j.contains("AppName")) FieldTraits<std::string>::read(v.AppName, j["AppName"], ctx, f);
    if (j.contains("AppId")) FieldTraits<std::string>::read(v.AppId, j["AppId"], ctx, f);
  }
  static Json write(const ItemElement& v) {
    return Json{{"AppIcon", FieldTraits<Sprite>::write(v.AppIcon)}, {"AppName", v.AppName}, {"AppId", v.AppId}};
  }
};

class PromoItemList : public engine::Component {
 public:
  std::vector<ItemElement> AndroidApps;
  std::vector<ItemElement> IosApps;  // not read on this platform

 protected:
  template <class T>
  static void reflectList(engine::TypeInfo<T>& t) {
    t.field("AndroidApps", static_cast<std::vector<ItemElement> T::*>(&PromoItemList::AndroidApps))
        .field("IosApps", static_cast<std::vector<ItemElement> T::*>(&PromoItemList::IosApps));
  }
};

namespace Norvane::MoreAppsPage {
class ItemLoader : public PromoItemList {
 public:
  static void reflect(engine::TypeInfo<ItemLoader>& t) { reflectList(t); }
};
}  // namespace Norvane::MoreAppsPage

namespace Norvane::SelfCrossPromo {
class NativeAdsItemLoader : public PromoItemList {
 public:
  static void reflect(engine::TypeInfo<NativeAdsItemLoader>& t) { reflectList(t); }
};
class SelfCrossPromoItemLoader : public PromoItemList {
 public:
  static void reflect(engine::TypeInfo<SelfCrossPromoItemLoader>& t) { reflectList(t); }
};
}  // namespace Norvane::SelfCrossPromo
