/*
 * Switches one object, BtnHome, off and on, and logs along the way. start() looks the object up by
 * name and replaces whatever reflection put in the field; the other methods use it without a
 * check, so it must have been found first.
 */
#include "services/CaptureScrn.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"

void CaptureScrn::start() { BtnHome = engine::find("buttons"); }

void CaptureScrn::CaptureButtonUp() { CaptureScreen(); }

void CaptureScrn::CaptureScreen() {
  engine::log("hello");
  // Nothing here shows the buttons again; that takes a later call to enableButtons().
  BtnHome->setActive(false);
  engine::log("Inside the capture screen");
  engine::log("Application Data-->" + engine::dataFolder().string());
}

void CaptureScrn::disableButtons() { BtnHome->setActive(false); }

void CaptureScrn::enableButtons() {
  engine::log("btn visible");
  BtnHome->setActive(true);
}

void CaptureScrn::reflect(engine::TypeInfo<CaptureScrn>& t) {
  t.field("BtnHome", &CaptureScrn::BtnHome)
      .method("CaptureButtonUp", &CaptureScrn::CaptureButtonUp)
      .method("CaptureScreen", &CaptureScrn::CaptureScreen)
      .method("disableButtons", &CaptureScrn::disableButtons)
      .method("enableButtons", &CaptureScrn::enableButtons)
      .method("screenShotCapture", &CaptureScrn::screenShotCapture);
}

TOVENDALE_COMPONENT(CaptureScrn);
