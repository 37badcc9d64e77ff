/*
 * Draws numbers from the seeded generator unless scripted values are queued. Ints and floats have
 * separate queues, and an empty range returns min without using up a scripted value or a random
 * draw.
 */
#include "engine/core/Random.h"

#include <algorithm>

namespace engine {

int Random::range(int min, int max) {
  if (max <= min) return min;
  if (!ints_.empty()) {
    int v = ints_.front();
    ints_.pop_front();
    // In range(0, 3) a scripted 7 comes back as 2, the highest value a random draw could give.
    return std::clamp(v, min, max - 1);
  }
  return std::uniform_int_distribution<int>(min, max - 1)(gen_);
}

float Random::range(float min, float max) {
  if (max <= min) return min;
  if (!floats_.empty()) {
    float v = floats_.front();
    floats_.pop_front();
    return std::clamp(v, min, max);
  }
  // Draw in [0, 1] inclusive of both ends.
  constexpr uint64_t kSteps = 1ull << 24;
  // Both 0 and kSteps can be drawn, which makes both ends reachable; in range(2, 4) a k of half
  // kSteps gives 3.
  uint64_t k = std::uniform_int_distribution<uint64_t>(0, kSteps)(gen_);
  return min + (max - min) * static_cast<float>(static_cast<double>(k) / kSteps);
}

}  // namespace engine
