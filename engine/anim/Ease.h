// Ease — the easing curves of tweens, by content name ("linear", "easeOutBack", ...).
#pragma once

#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  EaseInSine,
  EaseOutSine,
  EaseInOutSine,
  EaseInQuad,
  EaseOutQuad,
  EaseInOutQuad,
  EaseInCubic,
  EaseOutCubic,
  EaseInOutCubic,
  EaseInExpo,
  EaseOutExpo,
  EaseInOutExpo,
  EaseInBack,
  EaseOutBack,
  EaseOutBounce,
  EaseOutElastic,
};

// What tweens use when no ease is given.
inline constexpr Ease kDefaultEase = Ease::EaseOutExpo;

// Maps progress t in 0..1 to eased progress (0 → 0, 1 → 1; back and elastic overshoot between).
float applyEase(Ease ease, float t);
// The ease with that name, regardless of case; false when there is none.
bool easeFromName(std::string_view name, Ease& out);

}  // namespace engine
