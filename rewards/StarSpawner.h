// StarSpawner (content name "star_random_spawn") — puts the two static stars at random spawn points, one list of
// points for each star, when the scene starts (and on changePos).
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class StarSpawner : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Transform>> poses1;  // spawn points of the first star
  std::vector<engine::Ref<engine::Transform>> poses2;  // spawn points of the second star
  std::vector<engine::Ref<engine::GameObject>> stars;  // the two static stars
  int random = 0;
  int random2 = 0;

  // Moves both stars to newly drawn spawn points.
  void changePos();

  void awake() override;
  static void reflect(engine::TypeInfo<StarSpawner>& t);

 private:
  void place(size_t star, const std::vector<engine::Ref<engine::Transform>>& points, int index);
};
