// AchievementsOverlayCanvas (content name "Dont_Destroy1") — the persistent overlay canvas with the achievements
// button; it follows each scene's main camera.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Camera.h"

class AchievementsOverlayCanvas : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> cam;

  void start() override;
  void update() override;

  static void reflect(engine::TypeInfo<AchievementsOverlayCanvas>& t);
};
