/*
 * Gives a scene's buttons their methods by reflection: two replace the scene, the third scatters
 * hearts.
 */
#include "shell/UiController.h"

#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "shell/SceneRole.h"

void UiController::homeBtnClicked() { engine::world().loadScene(sceneName); }

void UiController::mapBtnClicked() { engine::world().loadScene(SceneRole::kTownMap); }

void UiController::generateHeart() {
  for (int pair = 0; pair < 5; ++pair) {
    // Pair 0 picks place 0 or 1, pair 4 place 8 or 9, so the list needs ten entries; at() throws
    // on a shorter one.
    int index = engine::world().random().range(2 * pair, 2 * pair + 2);
    engine::Transform& place = *heartPositions.at(index);
    engine::GameObject* heart = engine::instantiate(*heartPrefab, &place);
    // The heart is a child of its place, so zero puts it exactly there.
    heart->transform().setLocalPosition({0, 0, 0});
  }
}

void UiController::reflect(engine::TypeInfo<UiController>& t) {
  // Reflection knows the members by these names, not by their C++ spelling: HearthPositions is
  // heartPositions.
  t.field("SceneName", &UiController::sceneName)
      .field("HearthPositions", &UiController::heartPositions)
      .field("heartPrefab", &UiController::heartPrefab)
      .method("HomeBtnClicked", &UiController::homeBtnClicked)
      .method("MapBtnClicked", &UiController::mapBtnClicked)
      .method("GenerateHearth", &UiController::generateHeart);
}

TOVENDALE_COMPONENT(UiController);
