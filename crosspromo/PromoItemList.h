// PromoItemList — a list of apps set up in the scene file (icon, name, package id), the
// static list a promotion page shows before any descriptor is available. ItemLoader is the
// more-apps page's; the other two families carry lists of the same shape that nothing reads.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Sprite.h"

struct ItemElement {
  engine::Sprite appIcon;
  std::string appName;
  std::string appId;  // store package id
};

class PromoItemList : public engine::Component {
 public:
  std::vector<ItemElement> androidApps;
  std::vector<ItemElement> iosApps;  // not read on this platform

 protected:
  template <class T>
  static void reflectList(engine::TypeInfo<T>& t);
};

namespace Norvane::MoreAppsPage {
class ItemLoader : public PromoItemList {
 public:
  static void reflect(engine::TypeInfo<ItemLoader>& t);
};
}  // namespace Norvane::MoreAppsPage

namespace Norvane::SelfCrossPromo {
class NativeAdsItemLoader : public PromoItemList {
 public:
  static void reflect(engine::TypeInfo<NativeAdsItemLoader>& t);
};
class SelfCrossPromoItemLoader : public PromoItemList {
 public:
  static void reflect(engine::TypeInfo<SelfCrossPromoItemLoader>& t);
};
}  // namespace Norvane::SelfCrossPromo
