#include "shell/SceneIndexButton.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "shell/ResetItem.h"

void SceneIndexButton::Ontaptochangescene(int index) { engine::world().loadScene(index); }

void SceneIndexButton::reset_item() { resetItem(gameObject()); }

void SceneIndexButton::reflect(engine::TypeInfo<SceneIndexButton>& t) {
  t.method("Ontaptochangescene", &SceneIndexButton::Ontaptochangescene)
      .method("reset_item", &SceneIndexButton::reset_item);
}

TOVENDALE_COMPONENT_NAMED(SceneIndexButton, "taptochangescene");
