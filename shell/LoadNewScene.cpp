/*
 * Opens the scene named in the scene data when something calls the reflected method LoadScene,
 * usually a button.
 */
#include "shell/LoadNewScene.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

void LoadNewScene::loadScene() { engine::world().loadScene(sceneName); }

void LoadNewScene::reflect(engine::TypeInfo<LoadNewScene>& t) {
  t.field("SceneName", &LoadNewScene::sceneName).method("LoadScene", &LoadNewScene::loadScene);
}

TOVENDALE_COMPONENT(LoadNewScene);
