// The shared reset of the scene-change buttons: the button goes dead and the object
// returns to its parent's origin.
#pragma once

#include "engine/core/GameObject.h"

void resetItem(engine::GameObject& item);
