// SceneSnapshot — a scene's movable things as the child left them, and putting them back.
//
// A snapshot holds every object with a body (characters and things) and everything below
// it, found by where the scene file put it (GameObject::origin): its parent, place among
// its siblings, transform, active flag, and each component's enabled flag and fields as
// reflection writes them. Restoring applies what still matches the scene's content; an
// object or field the scene no longer has is skipped with a log line.
#pragma once

#include "engine/core/JsonFwd.h"

namespace engine {
class World;
}

// The movable things of the current scene.
engine::Json takeSnapshot(const engine::World& world);
// Puts them back as the snapshot says; returns how many objects were restored.
int restoreSnapshot(engine::World& world, const engine::Json& snapshot);
