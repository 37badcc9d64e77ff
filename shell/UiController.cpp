#include "shell/UiController.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "shell/SceneRole.h"

void UiController::HomeBtnClicked() { engine::world().loadScene(SceneName); }

void UiController::MapBtnClicked() { engine::world().loadScene(SceneRole::kTownMap); }

void UiController::GenerateHearth() {
  for (int pair = 0; pair < 5; ++pair) {
    int index = engine::world().random().range(2 * pair, 2 * pair + 2);
    engine::Transform& place = *HearthPositions.at(index);
    engine::GameObject* heart = engine::instantiate(*heartPrefab, &place);
    heart->transform().setLocalPosition({0, 0, 0});
  }
}

void UiController::reflect(engine::TypeInfo<UiController>& t) {
  t.field("SceneName", &UiController::SceneName)
      .field("HearthPositions", &UiController::HearthPositions)
      .field("heartPrefab", &UiController::heartPrefab)
      .method("HomeBtnClicked", &UiController::HomeBtnClicked)
      .method("MapBtnClicked", &UiController::MapBtnClicked)
      .method("GenerateHearth", &UiController::GenerateHearth);
}

TOVENDALE_COMPONENT(UiController);
