// PropHold — what the hoop and the slides do with a thing that arrives on them: take it out
// of the child's hand and hold it still, and later put a fresh copy back into the scene's
// item container, ready to be carried again.
#pragma once

#include "engine/core/GameObject.h"

namespace prop {

// Ends the carry when `object` is the one carried, and stops its body (gravity 0, at rest).
void holdStill(engine::GameObject& object);
// A copy of `original` under the drag controller's item container, its picture shown and
// its box area enabled.
engine::GameObject& copyIntoItemParent(const engine::GameObject& original);

}  // namespace prop
