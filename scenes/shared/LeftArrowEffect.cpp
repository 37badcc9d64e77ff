/*
 * Registers LeftArrowEffect as a component; the nudge is left to TweenEffect.
 */
#include "scenes/shared/LeftArrowEffect.h"

#include "engine/core/Reflection.h"

TOVENDALE_COMPONENT(LeftArrowEffect);
