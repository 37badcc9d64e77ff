#include "shell/RestartSceneButton.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "shell/ResetItem.h"
#include "shell/SceneMemory.h"

// Starting over means new, also for a place that remembers how it was left.
void RestartSceneButton::reload() {
  engine::World& w = engine::world();
  if (auto* memory = w.system<SceneMemory>()) memory->forgetAtUnload();
  w.loadScene(w.sceneIndex());
}

void RestartSceneButton::resetItem() { ::resetItem(gameObject()); }

void RestartSceneButton::reflect(engine::TypeInfo<RestartSceneButton>& t) {
  t.method("reload", &RestartSceneButton::reload).method("reset_item", &RestartSceneButton::resetItem);
}

TOVENDALE_COMPONENT_NAMED(RestartSceneButton, "reloadscene");
