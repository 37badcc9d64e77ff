/*
 * Registers the shared state as a world slot and fetches it from there on each call.
 */
#include "rewards/GlobalConstants.h"

#include "engine/core/WorldSlot.h"

TOVENDALE_WORLD_SLOT(GlobalConstants);

GlobalConstants& GlobalConstants::current() { return engine::worldSlot<GlobalConstants>(); }
