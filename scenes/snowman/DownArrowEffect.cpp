/*
 * Registers the arrow's type; TweenEffect plays the motion of that name.
 */
#include "scenes/snowman/DownArrowEffect.h"

#include "engine/core/Reflection.h"

TOVENDALE_COMPONENT(DownArrowEffect);
