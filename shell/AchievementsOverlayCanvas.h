// AchievementsOverlayCanvas (content name "Dont_Destroy1") — the persistent overlay canvas with the achievements
// button; it follows each scene's main camera. A scene's "OverlayPlaces" may give the button
// ("Trophy") a place of its own, as it does for the home overlay's buttons.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Camera.h"

class AchievementsOverlayCanvas : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> cam;

  void start() override;
  void update() override;

  // Whether `name` is one of this overlay's buttons (a place the home overlay need not know).
  bool hasButton(std::string_view name);

  static void reflect(engine::TypeInfo<AchievementsOverlayCanvas>& t);

 private:
  void placeButtons();

  std::string placedFor_;                   // the scene the buttons were placed for
  std::optional<engine::Vec3> trophyHome_;  // where the overlay itself puts the trophy
};
