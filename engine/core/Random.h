// Random — the one seeded random source. Tests set the seed or script the draws.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : gen_(seed) {}
  void seed(uint64_t s) { gen_.seed(s); }

  // Uniform in [min, max) — the upper bound is exclusive; returns min when max <= min.
  int range(int min, int max);
  // Uniform in [min, max] — both bounds inclusive.
  float range(float min, float max);
  // Uniform in [0, 1].
  float value() { return range(0.0f, 1.0f); }

  // Queues values that the next draws return instead of random ones (clamped to their bounds).
  void scriptInts(std::initializer_list<int> values) { ints_.insert(ints_.end(), values); }
  void scriptFloats(std::initializer_list<float> values) { floats_.insert(floats_.end(), values); }

 private:
  std::mt19937_64 gen_;
  std::deque<int> ints_;
  std::deque<float> floats_;
};

// The current world's random source.
Random& random();

}  // namespace engine
