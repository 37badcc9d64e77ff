// HomeOverlayCanvas (content name "Dont_Destroy") — the persistent overlay canvas with the home button and hearts. It
// follows each scene's main camera and hides its content on the splash and the main menu; the buttons that only make
// sense in a place (back to the map, the camera) show only there.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Camera.h"

class HomeOverlayCanvas : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::GameObject> particles;  // the current scene's "particles" object
  std::vector<engine::Ref<engine::GameObject>> placeOnly;

  void start() override;
  void update() override;
  // Plays the particles of the current scene 0.2 seconds from now.
  void play();
  void playSparkle();

  static void reflect(engine::TypeInfo<HomeOverlayCanvas>& t);

 private:
  void placeButtons();

  std::string placedFor_;  // the scene the buttons were placed for
  std::vector<engine::Vec3> homePlaces_;
};
