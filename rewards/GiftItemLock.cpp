/*
 * Shows or hides a gift item according to its stored flag. awake hides an unwon item, or shows a
 * won one and plays its particle effect; unlock only writes the flag, and update polls for it
 * until showWon has run.
 */
#include "rewards/GiftItemLock.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Reflection.h"
#include "engine/platform/PreferenceStore.h"

bool GiftItemLock::itemUnlocked() const { return engine::prefs().getInt(savestring, 0) == 1; }

void GiftItemLock::unlock() { engine::prefs().setInt(savestring, 1); }

void GiftItemLock::awake() {
  if (!itemUnlocked()) return gameObject().setActive(false);
  showWon();
  if (auto* effect = gameObject().getComponentInChildren<engine::ParticleSystem>()) effect->play();
}

void GiftItemLock::update() {
  // won_ is tested first, so the store is no longer read every frame once the item is shown.
  if (won_ || !itemUnlocked()) return;
  showWon();
}

void GiftItemLock::showWon() {
  won_ = true;
  if (gb) gb->setActive(false);
  gameObject().setActive(true);
}

void GiftItemLock::reflect(engine::TypeInfo<GiftItemLock>& t) {
  t.field("savestring", &GiftItemLock::savestring)
      .field("gb", &GiftItemLock::gb)
      .method("unlock", &GiftItemLock::unlock);
}

TOVENDALE_COMPONENT_NAMED(GiftItemLock, "itemchk");
