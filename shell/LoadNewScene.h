// LoadNewScene — a button that opens the scene named in its scene data.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class LoadNewScene : public engine::Behaviour {
 public:
  std::string SceneName;

  // Replaces the current scene by SceneName.
  void LoadScene();

  static void reflect(engine::TypeInfo<LoadNewScene>& t);
};
