// MoreAppsScrollController — the more-apps list: entries copied from a template into the
// list's content container, side by side from the template's place, one template width
// (plus `spacing_`) apart.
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
  void addItem(const ItemContainer& container);
  // Removes every entry.
  void clearList();
  int itemCount() const { return itemCount_; }

  static void reflect(engine::TypeInfo<MoreAppsScrollController>& t);

 private:
  engine::Ref<engine::Image> itemTemplate_;        // carries an ItemView
  engine::Ref<engine::ContentSizeFitter> fitter_;  // the entries' container
  float spacing_ = 0;                              // uiUnits between entries
  int itemCount_ = 0;
};

}  // namespace Norvane::MoreAppsPage
