// Splash — fills the start-up bar for four seconds, then opens the main menu.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class Splash : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> fill;

  void start() override;

  static void reflect(engine::TypeInfo<Splash>& t);

 private:
  engine::Routine<> run();
};
