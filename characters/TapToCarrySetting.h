// TapToCarrySetting — the parents' choice "Tap to pick up, tap to put down", for hands that
// cannot hold a press while they move: one tap lifts a thing, the next carries it there.
// Kept in the preference store (kPreferenceKey: 1 on; 0 or absent off).
#pragma once

class TapToCarrySetting {
 public:
  static constexpr const char* kPreferenceKey = "TapToCarry";

  static bool isOn();
  static void setOn(bool on);
};
