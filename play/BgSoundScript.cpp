/*
 * Marks its object at start so that it lives on through scene changes.
 */
#include "play/BgSoundScript.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

void BgSoundScript::start() { engine::world().dontDestroyOnLoad(gameObject()); }

void BgSoundScript::reflect(engine::TypeInfo<BgSoundScript>&) {}

TOVENDALE_COMPONENT(BgSoundScript);
