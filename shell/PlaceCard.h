// PlaceCard — a place's picture on the town map: a tap opens the loading screen, which then
// loads this place instead of the one its own scene file names.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class PlaceCard : public engine::Behaviour {
 public:
  int sceneIndex = -1;  // the place's build index
  int loadingScreenIndex = 4;

  void Open();

  static void reflect(engine::TypeInfo<PlaceCard>& t);
};
