/*
 * Registers the type; TweenEffect plays the endless turn under that name.
 */
#include "scenes/snowman/RotationAnim.h"

#include "engine/core/Reflection.h"

TOVENDALE_COMPONENT(RotationAnim);
