/*
 * Brings swept mud back after a delay. A call to enabledMud starts a 5 s timer, whose end runs
 * MudOn; that re-enables the box area and resets the image to opaque white, and throws if either
 * component is missing.
 */
#include "scenes/kitchen/MudController.h"

#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "scenes/shared/HouseholdProps.h"

namespace {
constexpr float kMudReturnSeconds = 5;
}

void MudController::enabledMud() { invoke(&MudController::MudOn, kMudReturnSeconds); }

void MudController::MudOn() {
  household::required<engine::BoxCollider2D>(gameObject(), "box area").setEnabled(true);
  household::required<engine::Image>(gameObject(), "image").color = {1, 1, 1, 1};
}

void MudController::reflect(engine::TypeInfo<MudController>& t) {
  t.method("enabledMud", &MudController::enabledMud).method("MudOn", &MudController::MudOn);
}

TOVENDALE_COMPONENT(MudController);
