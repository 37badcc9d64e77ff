/*
 * Flips a panel's active flag at each call, keeping no state of its own besides the panel
 * reference.
 */
#include "characters/NewCharIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void NewCharIcon::CharIconClicked() { ChildPanel->setActive(!ChildPanel->activeSelf()); }

void NewCharIcon::reflect(engine::TypeInfo<NewCharIcon>& t) {
  t.field("ChildPanel", &NewCharIcon::ChildPanel).method("CharIconClicked", &NewCharIcon::CharIconClicked);
}

TOVENDALE_COMPONENT(NewCharIcon);
