// CaptureScrn — hides and shows the scene's "buttons" object around a capture that the
// share service does; it captures nothing itself.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class CaptureScrn : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> BtnHome;

  void start() override;
  void CaptureButtonUp();
  void CaptureScreen();
  void disableButtons();
  void enableButtons();
  void screenShotCapture() {}

  static void reflect(engine::TypeInfo<CaptureScrn>& t);
};
