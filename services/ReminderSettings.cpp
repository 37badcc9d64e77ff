/*
 * Maps an on/off choice to an integer preference, where any value but 0 reads as on.
 */
#include "services/ReminderSettings.h"

#include "engine/platform/PreferenceStore.h"

namespace {
constexpr const char* kKey = "Reminders";
}

bool ReminderSettings::isOn() { return engine::prefs().getInt(kKey, 1) != 0; }

void ReminderSettings::setOn(bool on) { engine::prefs().setInt(kKey, on ? 1 : 0); }
