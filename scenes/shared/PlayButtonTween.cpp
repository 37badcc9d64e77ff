/*
 * Registers the button's type; TweenEffect plays the motion of that name.
 */
#include "scenes/shared/PlayButtonTween.h"

#include "engine/core/Reflection.h"

TOVENDALE_COMPONENT(PlayButtonTween);
