// PlaceVisits — the places opened through a loading screen in this run of the game, so that a
// place the child already waited for opens as soon as it is loaded the next time.
#pragma once

#include <set>
#include <string>

#include "engine/core/System.h"

class PlaceVisits : public engine::System {
 public:
  // The world's record (one per world, made with it).
  static PlaceVisits& of(engine::World& world);

  bool visited(const std::string& scene) const { return visited_.contains(scene); }
  void markVisited(const std::string& scene) { visited_.insert(scene); }

 private:
  std::set<std::string> visited_;
};
