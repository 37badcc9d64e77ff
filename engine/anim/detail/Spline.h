// Spline — a uniform Catmull-Rom curve through points, sampled by
// arc length so a linear tween moves along it at an even speed.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine::detail {

class Spline {
 public:
  explicit Spline(std::vector<Vec3> points);
  // The point at fraction u (0..1) of the curve's length.
  Vec3 at(float u) const;
  // Curve length in the points' units.
  float length() const { return length_; }

 private:
  Vec3 segmentPoint(size_t segment, float t) const;

  std::vector<Vec3> points_;
  std::vector<float> table_;  // cumulative lengths at uniform parameter steps
  float length_ = 0;
};

}  // namespace engine::detail
