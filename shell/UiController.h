// UiController — the home and town-map buttons of a play scene and the five hearts it can scatter.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class UiController : public engine::Behaviour {
 public:
  std::string sceneName;
  std::vector<engine::Ref<engine::Transform>> heartPositions;  // ten places, in pairs
  engine::Ref<engine::GameObject> heartPrefab;

  // Replaces the current scene by sceneName.
  void homeBtnClicked();
  // Goes back to the town map, to choose another place.
  void mapBtnClicked();
  // Puts one heart at a random place of each pair of heartPositions.
  void generateHeart();

  static void reflect(engine::TypeInfo<UiController>& t);
};
