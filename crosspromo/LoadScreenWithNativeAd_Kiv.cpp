/*
 * Switches its own object off as soon as the component starts.
 */
#include "crosspromo/LoadScreenWithNativeAd_Kiv.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void LoadScreenWithNativeAd_Kiv::start() { gameObject().setActive(false); }

TOVENDALE_COMPONENT(LoadScreenWithNativeAd_Kiv);
