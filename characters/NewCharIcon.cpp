/*
 * Flips a panel between shown and hidden on each click, reading the panel's own active flag
 * instead of keeping one here.
 */
#include "characters/NewCharIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void NewCharIcon::charIconClicked() { childPanel->setActive(!childPanel->activeSelf()); }

void NewCharIcon::reflect(engine::TypeInfo<NewCharIcon>& t) {
  t.field("ChildPanel", &NewCharIcon::childPanel).method("CharIconClicked", &NewCharIcon::charIconClicked);
}

TOVENDALE_COMPONENT(NewCharIcon);
