/*
 * Registers ButtonEffect as a component; the rocking is left to TweenEffect.
 */
#include "scenes/shared/ButtonEffect.h"

#include "engine/core/Reflection.h"

TOVENDALE_COMPONENT(ButtonEffect);
