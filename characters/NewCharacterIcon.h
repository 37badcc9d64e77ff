// NewCharacterIcon (content name "NewCharIcon") — a panel toggle: each tap shows or hides its panel.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class NewCharacterIcon : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> childPanel;

  // Hides the panel when it is shown, shows it when hidden.
  void charIconClicked();

  static void reflect(engine::TypeInfo<NewCharacterIcon>& t);
};
