/*
 * Computes eased progress with one formula per curve and finds curves by name in a table.
 * applyEase clamps progress first, so both ends are exact even where a formula only comes close to
 * 0 or 1. In-out curves are built from their in curve by inOut, and several out curves are the in
 * curve mirrored as 1 - in(1 - t).
 */
#include "engine/anim/Ease.h"

#include <cctype>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

struct Named {
  const char* name;
  Ease ease;
};

// A curve left out of this table still works in applyEase but cannot be found by name.
constexpr Named kNames[] = {
    {"linear", Ease::Linear},
    {"easeInSine", Ease::EaseInSine},
    {"easeOutSine", Ease::EaseOutSine},
    {"easeInOutSine", Ease::EaseInOutSine},
    {"easeInQuad", Ease::EaseInQuad},
    {"easeOutQuad", Ease::EaseOutQuad},
    {"easeInOutQuad", Ease::EaseInOutQuad},
    {"easeInCubic", Ease::EaseInCubic},
    {"easeOutCubic", Ease::EaseOutCubic},
    {"easeInOutCubic", Ease::EaseInOutCubic},
    {"easeInExpo", Ease::EaseInExpo},
    {"easeOutExpo", Ease::EaseOutExpo},
    {"easeInOutExpo", Ease::EaseInOutExpo},
    {"easeInBack", Ease::EaseInBack},
    {"easeOutBack", Ease::EaseOutBack},
    {"easeOutBounce", Ease::EaseOutBounce},
    {"easeOutElastic", Ease::EaseOutElastic},
};

// The casts matter because std::tolower is undefined for negative values, which a plain char can
// hold.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Sets the overshoot of the back curves, about 10% of the range at this value.
constexpr float kBack = 1.70158f;

// Four parabolas, each shifted to its own centre. As n is d squared, the first reaches 1 at t =
// 1/2.75, where the second starts at 0.5 * 0.5 + 0.75 = 1.
float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
  if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
  return t -= 2.625f / d, n * t * t + 0.984375f;
}

float outElastic(float t) {
  // The formula would end at about 1.0005, so the ends are returned directly. In between it
  // overshoots: t = 0.15 gives about 1.35.
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

// With inQuad, 0.25 gives 0.5 * 0.5 / 2 = 0.125, and 0.75 mirrors it to 0.875.
float inOut(float t, float (*in)(float)) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float inSine(float t) { return 1 - std::cos(t * kPi / 2); }
float inQuad(float t) { return t * t; }
float inCubic(float t) { return t * t * t; }
float inExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }

}  // namespace

float applyEase(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::EaseInSine: return inSine(t);
    case Ease::EaseOutSine: return std::sin(t * kPi / 2);
    case Ease::EaseInOutSine: return inOut(t, inSine);
    case Ease::EaseInQuad: return inQuad(t);
    case Ease::EaseOutQuad: return 1 - inQuad(1 - t);
    case Ease::EaseInOutQuad: return inOut(t, inQuad);
    case Ease::EaseInCubic: return inCubic(t);
    case Ease::EaseOutCubic: return 1 - inCubic(1 - t);
    case Ease::EaseInOutCubic: return inOut(t, inCubic);
    case Ease::EaseInExpo: return inExpo(t);
    // Only approaches 1023/1024; the clamp above supplies the final 1.
    case Ease::EaseOutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::EaseInOutExpo: return inOut(t, inExpo);
    case Ease::EaseInBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::EaseOutBack: {
      float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::EaseOutBounce: return outBounce(t);
    case Ease::EaseOutElastic: return outElastic(t);
  }
  return t;
}

bool easeFromName(std::string_view name, Ease& out) {
  for (const Named& n : kNames) {
    if (!sameIgnoringCase(name, n.name)) continue;
    out = n.ease;
    return true;
  }
  return false;
}

}  // namespace engine
