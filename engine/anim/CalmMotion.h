// CalmMotion — how ambient motion plays in a world that asks for calm motion (for children
// easily overstimulated or motion-sick): half as far and half as fast, spins no faster than
// a turn in six seconds. Motion that answers the child plays as it always does.
#pragma once

namespace engine {

inline constexpr float kCalmAmplitude = 0.5f;  // of a swing, a bob or a punch
inline constexpr float kCalmSpeed = 0.5f;      // of the pace
inline constexpr float kCalmSpinDegreesPerSecond = 60;
// Seconds a running motion takes to narrow or widen when calm motion is turned on or off,
// so that nothing jumps.
inline constexpr float kCalmBlendSeconds = 0.5f;

// The narrowing `current` moves to in `seconds`, on its way to `target`.
inline float calmAmplitudeTowards(float current, float target, float seconds) {
  float step = (1 - kCalmAmplitude) * seconds / kCalmBlendSeconds;
  if (current < target) return current + step < target ? current + step : target;
  return current - step > target ? current - step : target;
}

}  // namespace engine
