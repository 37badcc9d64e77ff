// ItemSpawner — makes copies of a template and puts them into the scene's item container,
// where the drag controller can pick them. The spawner component and the characters (who
// put back the item they held) share it.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace itemspawner {

// A copy of `prefab` created under `under` at `localPosition` (uiUnits); not yet moved.
engine::GameObject& copyUnder(const engine::GameObject& prefab, engine::Transform& under, engine::Vec3 localPosition);
// Makes the copy's own box collider solid; a copy without one is a content fault.
void makeSolid(const engine::GameObject& copy);
// Lets the copy fall with gravity, as anything let go in the scene does.
void letFall(const engine::GameObject& copy);
// Moves the copy under the item container of the scene's drag controller, keeping its world
// position.
void moveToItemParent(engine::GameObject& copy);

// A copy that would stand beyond the screen's edge beside `from` goes to `from`'s other
// side, where the child can reach it (inside the walls rather than pushed through them).
void keepBesideOnScreen(engine::GameObject& copy, const engine::Transform& from);

// A copy that appears inside a character or over a seat moves sideways, to the nearest
// place on the screen where it overlaps neither: it would hide them and be hard to tell apart.
void keepClearOfNeighbours(engine::GameObject& copy);

// A solid, falling half-size copy 300 uiUnits to the right of `under`, in the item container.
engine::GameObject& halfSizeBeside(const engine::GameObject& prefab, engine::Transform& under);
// An active, solid, falling copy beside a character's hand at `scale`, sized to its sprite.
engine::GameObject& besideHand(const engine::GameObject& prefab, engine::Transform& hand, engine::Vec3 scale);

}  // namespace itemspawner
