// MainMenu — greets the child once per run and keeps the four glows turning.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class MainMenu : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> glow;
  engine::Ref<engine::AudioSource> welcomeSound;

  void start() override;
  void update() override;

  static void reflect(engine::TypeInfo<MainMenu>& t);
};
