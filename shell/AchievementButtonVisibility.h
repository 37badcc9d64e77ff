// AchievementButtonVisibility (content name "chking") — shows the overlay's achievements button everywhere but on the
// splash.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class AchievementButtonVisibility : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> achevmentbtn;

  void update() override;

  static void reflect(engine::TypeInfo<AchievementButtonVisibility>& t);
};
