/*
 * Shows or hides a gift item according to its stored won flag. An item not won deactivates itself
 * in awake; once the gift box has activated it and set the flag, update notices the change and
 * removes the placeholder.
 */
#include "rewards/itemchk.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Reflection.h"
#include "engine/platform/PreferenceStore.h"

bool itemchk::ItemUnlocked() const { return engine::prefs().getInt(savestring, 0) == 1; }

void itemchk::unlock() { engine::prefs().setInt(savestring, 1); }

void itemchk::awake() {
  if (!ItemUnlocked()) return gameObject().setActive(false);
  showWon();
  // Played just for items already won at load; a win noticed by update doesn't start it.
  if (auto* effect = gameObject().getComponentInChildren<engine::ParticleSystem>()) effect->play();
}

void itemchk::update() {
  if (won_ || !ItemUnlocked()) return;
  showWon();
}

void itemchk::showWon() {
  won_ = true;
  if (gb) gb->setActive(false);
  gameObject().setActive(true);
}

void itemchk::reflect(engine::TypeInfo<itemchk>& t) {
  t.field("savestring", &itemchk::savestring).field("gb", &itemchk::gb).method("unlock", &itemchk::unlock);
}

TOVENDALE_COMPONENT(itemchk);
