/*
 * Looks up a world's record of visited places, which must exist.
 */
#include "shell/PlaceVisits.h"

#include "engine/core/World.h"

PlaceVisits& PlaceVisits::of(engine::World& world) { return *world.system<PlaceVisits>(); }

TOVENDALE_SYSTEM(PlaceVisits);
