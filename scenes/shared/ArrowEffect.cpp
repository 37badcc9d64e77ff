/*
 * Registers ArrowEffect as a component; its behaviour is inherited from TweenEffect.
 */
#include "scenes/shared/ArrowEffect.h"

#include "engine/core/Reflection.h"

TOVENDALE_COMPONENT(ArrowEffect);
