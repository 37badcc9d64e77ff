/*
 * Registers the type under the name by which TweenEffect finds its motion.
 */
#include "scenes/shared/ScaleButtonEffect.h"

#include "engine/core/Reflection.h"

TOVENDALE_COMPONENT_NAMED(ScaleButtonEffect, "ScaleBtnEffect");
