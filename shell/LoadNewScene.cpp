#include "shell/LoadNewScene.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

void LoadNewScene::LoadScene() { engine::world().loadScene(sceneName); }

void LoadNewScene::reflect(engine::TypeInfo<LoadNewScene>& t) {
  t.field("SceneName", &LoadNewScene::sceneName).method("LoadScene", &LoadNewScene::LoadScene);
}

TOVENDALE_COMPONENT(LoadNewScene);
