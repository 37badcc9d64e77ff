/*
 * Inverts the panel's activeSelf on each click, so the panel itself holds the state and a change
 * made elsewhere between clicks is respected.
 */
#include "characters/NewCharacterIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void NewCharacterIcon::charIconClicked() { childPanel->setActive(!childPanel->activeSelf()); }

void NewCharacterIcon::reflect(engine::TypeInfo<NewCharacterIcon>& t) {
  t.field("ChildPanel", &NewCharacterIcon::childPanel).method("CharIconClicked", &NewCharacterIcon::charIconClicked);
}

TOVENDALE_COMPONENT_NAMED(NewCharacterIcon, "NewCharIcon");
