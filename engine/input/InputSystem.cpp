/*
 * Opens the frame on the world's Input, which the free input() fetches through the current world.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace engine {

void InputSystem::input() { input_.beginFrame(); }

Input& input() { return World::current().system<InputSystem>()->state(); }

TOVENDALE_SYSTEM(InputSystem);

}  // namespace engine
