/*
 * Moves the object first and looks for its button afterwards, so one without a button is still
 * moved before the error is logged.
 */
#include "shell/ResetItem.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"

void resetItem(engine::GameObject& item) {
  item.transform().setLocalPosition({0, 0, 0});
  auto* button = item.getComponent<engine::Button>();
  if (!button) return engine::logError("shell", "reset_item: no button on '" + item.path() + "'");
  button->interactable = false;
}
