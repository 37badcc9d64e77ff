/*
 * Stores one switch as an integer preference; a value other than 1 reads as off.
 */
#include "characters/TapToCarrySetting.h"

#include "engine/platform/PreferenceStore.h"

bool TapToCarrySetting::isOn() { return engine::prefs().getInt(kPreferenceKey, 0) == 1; }

void TapToCarrySetting::setOn(bool on) { engine::prefs().setInt(kPreferenceKey, on ? 1 : 0); }
