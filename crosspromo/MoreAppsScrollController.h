// MoreAppsScrollController — the more-apps list: entries copied from a template into the
// list's content container, side by side from the template's place, one template width
// (plus `_spacing`) apart.
#pragma once

#include "crosspromo/PromoDescriptor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"

namespace Norvane::MoreAppsPage {

class MoreAppsScrollController : public engine::Component {
 public:
  // Adds an entry showing the container's picture and name; its button runs btnAction.
  void AddItem(const ItemContainer& container);
  // Removes every entry.
  void ClearList();
  int ItemCount() const { return _itemCount; }

  static void reflect(engine::TypeInfo<MoreAppsScrollController>& t);

 private:
  engine::Ref<engine::Image> _itemTemplate;        // carries an ItemView
  engine::Ref<engine::ContentSizeFitter> _fitter;  // the entries' container
  float _spacing = 0;                              // uiUnits between entries
  int _itemCount = 0;
};

}  // namespace Norvane::MoreAppsPage
