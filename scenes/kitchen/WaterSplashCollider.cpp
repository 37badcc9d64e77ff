/*
 * Fades a splash a step per touch of the cloth, then takes it away and restores it. onTriggerEnter
 * wipes myImage, which start must have found first; ResetAgain undoes the wiping when the timer
 * ends.
 */
#include "scenes/kitchen/WaterSplashCollider.h"

#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "scenes/shared/HouseholdProps.h"

namespace {
constexpr float kSplashReturnSeconds = 5;
}

void WaterSplashCollider::start() {
  myImage = gameObject().getComponent<engine::Image>();
  myImage.setFieldName("myImage");
}

void WaterSplashCollider::onTriggerEnter(engine::BoxCollider2D& other) {
  if (other.gameObject().tag != "EditorOnly") return;
  // wipeOnce returns false only for a picture already gone, so from full opacity ten touches fade
  // it and the eleventh switches the area off and starts the timer.
  if (household::wipeOnce(*myImage)) return;
  household::required<engine::BoxCollider2D>(gameObject(), "box area").setEnabled(false);
  invoke(&WaterSplashCollider::ResetAgain, kSplashReturnSeconds);
}

void WaterSplashCollider::ResetAgain() {
  household::required<engine::BoxCollider2D>(gameObject(), "box area").setEnabled(true);
  myImage->color = {1, 1, 1, 1};
}

void WaterSplashCollider::reflect(engine::TypeInfo<WaterSplashCollider>& t) {
  t.method("ResetAgain", &WaterSplashCollider::ResetAgain);
}

TOVENDALE_COMPONENT(WaterSplashCollider);
