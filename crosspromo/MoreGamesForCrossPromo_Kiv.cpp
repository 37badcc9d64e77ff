/*
 * Deactivates its own game object the moment the component is started.
 */
#include "crosspromo/MoreGamesForCrossPromo_Kiv.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void MoreGamesForCrossPromo_Kiv::start() { gameObject().setActive(false); }

TOVENDALE_COMPONENT(MoreGamesForCrossPromo_Kiv);
