// SceneSnapshot — a scene's movable things as the child left them, and putting them back.
//
// A snapshot holds the scene's own objects, each found by where the scene file put it
// (GameObject::origin): its parent, place among its siblings, transform, active flag, and
// each component's enabled flag and fields as reflection writes them. (The scene's state
// lives there: toggles read it from what is shown and active.) Restoring applies what still matches the scene's
// content; an object or field the scene no longer has is skipped with a log line.
#pragma once

#include "engine/core/JsonFwd.h"

namespace engine {
class World;
}

// The current scene's own objects.
engine::Json takeSnapshot(const engine::World& world);
// The entries of `now` that differ from `before` (both snapshots of one scene): what the
// child changed since the scene was loaded.
engine::Json changesSince(const engine::Json& before, const engine::Json& now);
// Puts them back as the snapshot says; returns how many objects were restored.
int restoreSnapshot(engine::World& world, const engine::Json& snapshot);
