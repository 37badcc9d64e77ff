/*
 * Registers two handlers: one loads the scene whose index the caller gives, the other passes this
 * component's object to resetItem. The index is handed on unchanged.
 */
#include "shell/taptochangescene.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "shell/ResetItem.h"

void taptochangescene::Ontaptochangescene(int index) { engine::world().loadScene(index); }

void taptochangescene::reset_item() { resetItem(gameObject()); }

void taptochangescene::reflect(engine::TypeInfo<taptochangescene>& t) {
  t.method("Ontaptochangescene", &taptochangescene::Ontaptochangescene)
      .method("reset_item", &taptochangescene::reset_item);
}

TOVENDALE_COMPONENT(taptochangescene);
