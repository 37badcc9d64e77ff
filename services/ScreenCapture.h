// ScreenCapture (content name "CaptureScrn") — hides and shows the scene's "buttons" object around a capture that the
// share service does; it captures nothing itself.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class ScreenCapture : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> btnHome;

  void start() override;
  void captureButtonUp();
  void captureScreen();
  void disableButtons();
  void enableButtons();
  void screenShotCapture() {}

  static void reflect(engine::TypeInfo<ScreenCapture>& t);
};
