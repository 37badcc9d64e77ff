// LoadNewScene — a button that opens the scene named in its scene data.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class LoadNewScene : public engine::Behaviour {
 public:
  std::string sceneName;

  // Replaces the current scene by sceneName.
  void loadScene();

  static void reflect(engine::TypeInfo<LoadNewScene>& t);
};
