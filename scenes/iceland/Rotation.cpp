/*
 * Registers Rotation with the engine; all its behaviour comes from TweenEffect.
 */
#include "scenes/iceland/Rotation.h"

#include "engine/core/Reflection.h"

TOVENDALE_COMPONENT(Rotation);
