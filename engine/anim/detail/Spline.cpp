/*
 * Builds a curve whose at(u) moves evenly with distance rather than with the curve parameter. The
 * constructor walks each segment in kStepsPerSegment straight chords and records the running
 * length in table_; at() searches that table for u * length_ and turns the entry found back into a
 * segment and its parameter. An empty point list becomes a single default point, so points_ is
 * never empty.
 */
#include "engine/anim/detail/Spline.h"

#include <algorithm>

namespace engine::detail {
namespace {

constexpr int kStepsPerSegment = 16;

Vec3 catmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  float t2 = t * t, t3 = t2 * t;
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

}  // namespace

Spline::Spline(std::vector<Vec3> points) : points_(std::move(points)) {
  if (points_.empty()) points_.push_back({});
  size_t segments = points_.size() - 1;
  table_.push_back(0);
  Vec3 last = points_.front();
  for (size_t s = 0; s < segments; ++s) {
    for (int i = 1; i <= kStepsPerSegment; ++i) {
      Vec3 p = segmentPoint(s, float(i) / kStepsPerSegment);
      length_ += (p - last).length();
      table_.push_back(length_);
      last = p;
    }
  }
}

Vec3 Spline::segmentPoint(size_t s, float t) const {
  size_t last = points_.size() - 1;
  Vec3 p1 = points_[s], p2 = points_[std::min(s + 1, last)];
  // The ends are mirrored so the curve starts and ends heading along its first and last legs.
  Vec3 p0 = s == 0 ? p1 * 2 - p2 : points_[s - 1];
  Vec3 p3 = s + 2 <= last ? points_[s + 2] : p2 * 2 - p1;
  return catmullRom(p0, p1, p2, p3, t);
}

Vec3 Spline::at(float u) const {
  if (points_.size() == 1) return points_.front();
  if (u <= 0) return points_.front();
  if (u >= 1) return points_.back();
  if (length_ <= 0) return points_.front();
  float target = u * length_;
  size_t i = size_t(std::upper_bound(table_.begin(), table_.end(), target) - table_.begin());
  i = std::clamp<size_t>(i, 1, table_.size() - 1);
  float a = table_[i - 1], b = table_[i];
  float local = b > a ? (target - a) / (b - a) : 0;
  // Table entry i belongs to parameter i / 16: a target halfway between entries 20 and 21 gives
  // step 20.5 / 16 = 1.28125, so segment 1 at 0.28125.
  float step = (float(i - 1) + local) / kStepsPerSegment;
  size_t segment = std::min(size_t(step), points_.size() - 2);
  return segmentPoint(segment, step - float(segment));
}

}  // namespace engine::detail
