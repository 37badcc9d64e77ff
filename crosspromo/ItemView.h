// ItemView — the parts of one more-apps list entry: its icon, its name and its button.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Norvane::MoreAppsPage {

class ItemView : public engine::Component {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> appName;
  engine::Ref<engine::Button> btn;

  static void reflect(engine::TypeInfo<ItemView>& t);
};

}  // namespace Norvane::MoreAppsPage
