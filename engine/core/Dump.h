// Dump — the live object tree as JSON, for debugging and `--dump`: every root with its
// name, tag, active flags, transform, components (type, enabled, field values through
// reflection) and children, in scene order.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/JsonFwd.h"

namespace engine {

class World;

// One object and its subtree.
Json dumpObject(const GameObject& object);
// Every root of the world, the persistent ones included, with the scene's name.
Json dumpWorld(const World& world);

}  // namespace engine
