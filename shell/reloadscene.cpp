/*
 * Registers two handlers: one loads the current scene again by its own index, the other passes
 * this component's object to resetItem.
 */
#include "shell/reloadscene.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "shell/ResetItem.h"

void reloadscene::reload() {
  engine::World& w = engine::world();
  w.loadScene(w.sceneIndex());
}

void reloadscene::reset_item() { resetItem(gameObject()); }

void reloadscene::reflect(engine::TypeInfo<reloadscene>& t) {
  t.method("reload", &reloadscene::reload).method("reset_item", &reloadscene::reset_item);
}

TOVENDALE_COMPONENT(reloadscene);
