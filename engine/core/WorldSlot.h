// WorldSlot — a per-world home for what a game service keeps for the whole run (a cache, a
// flag, the lines it has already said). It is made with each World and goes with it, so no
// run, and no test's world, sees what an earlier one left behind. Register a type once, in
// the .cpp that owns it, with TOVENDALE_WORLD_SLOT(T); reach it with engine::worldSlot<T>().
#pragma once

#include "engine/core/System.h"
#include "engine/core/World.h"

namespace engine {

template <class T>
class WorldSlot final : public System {
 public:
  T value{};
};

// The current world's T (registered with TOVENDALE_WORLD_SLOT, so every world has one).
template <class T>
T& worldSlot(World& w = world()) {
  return w.system<WorldSlot<T>>()->value;
}

}  // namespace engine

#define TOVENDALE_WORLD_SLOT(T) TOVENDALE_SYSTEM(::engine::WorldSlot<T>)
