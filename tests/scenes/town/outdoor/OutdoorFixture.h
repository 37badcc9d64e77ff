// Helpers for the outdoor places' tests: a place loaded with the achievement store and
// updater (which a place started on its own does not have), carrying things with the
// finger, and reading stored progress.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/core/Math.h"
#include "engine/testing/Harness.h"

namespace outdoortest {

class Place {
 public:
  explicit Place(const std::string& scene);

  // Stored progress of an achievement key.
  float progress(const std::string& key) const;
  // Canvas pixel of an object's centre.
  engine::Vec2 pixelOf(const std::string& path) const;
  // Presses on the object at `path`, carries it through `via` (canvas pixels) onto the
  // centre of `onto`, waits a few frames there and lets go.
  void carry(const std::string& path, const std::string& onto, std::initializer_list<engine::Vec2> via = {});
  bool active(const std::string& path) const;

  engine::testing::Harness h;
};

}  // namespace outdoortest
