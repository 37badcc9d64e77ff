/*
 * Finds the "buttons" object once in start() and then switches it off and on for callers.
 * captureScreen() hides it and writes log lines but does not show it again, so enableButtons() has
 * to follow.
 */
#include "services/ScreenCapture.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"

// This lookup replaces any BtnHome value set through reflection. The other methods use btnHome
// without a check, so the scene needs an object of that name.
void ScreenCapture::start() { btnHome = engine::find("buttons"); }

void ScreenCapture::captureButtonUp() { captureScreen(); }

void ScreenCapture::captureScreen() {
  engine::logDebug("hello");
  btnHome->setActive(false);
  engine::logDebug("Inside the capture screen");
  engine::logDebug("Application Data-->" + engine::dataFolder().string());
}

void ScreenCapture::disableButtons() { btnHome->setActive(false); }

void ScreenCapture::enableButtons() {
  engine::logDebug("btn visible");
  btnHome->setActive(true);
}

void ScreenCapture::reflect(engine::TypeInfo<ScreenCapture>& t) {
  t.field("BtnHome", &ScreenCapture::btnHome)
      .method("CaptureButtonUp", &ScreenCapture::captureButtonUp)
      .method("CaptureScreen", &ScreenCapture::captureScreen)
      .method("disableButtons", &ScreenCapture::disableButtons)
      .method("enableButtons", &ScreenCapture::enableButtons)
      .method("screenShotCapture", &ScreenCapture::screenShotCapture);
}

TOVENDALE_COMPONENT_NAMED(ScreenCapture, "CaptureScrn");
