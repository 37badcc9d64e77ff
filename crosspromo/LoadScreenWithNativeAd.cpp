#include "crosspromo/LoadScreenWithNativeAd.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void LoadScreenWithNativeAd::start() { gameObject().setActive(false); }

TOVENDALE_COMPONENT_NAMED(LoadScreenWithNativeAd, "LoadScreenWithNativeAd_Kiv");
