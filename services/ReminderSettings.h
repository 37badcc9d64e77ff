// ReminderSettings — the parents' choice whether the game's reminders are shown at all,
// kept in the preference store ("Reminders", 1 or absent: on, 0: off).
#pragma once

class ReminderSettings {
 public:
  static bool isOn();
  static void setOn(bool on);
};
