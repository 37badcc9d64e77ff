#include "crosspromo/MoreGamesForCrossPromo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void MoreGamesForCrossPromo::start() { gameObject().setActive(false); }

TOVENDALE_COMPONENT_NAMED(MoreGamesForCrossPromo, "MoreGamesForCrossPromo_Kiv");
