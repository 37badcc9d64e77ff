/*
 * Sweeps mud on contact and returns the broom to the position stored at start. A release reaches
 * goHome by two ways, the pointer event and a per-frame check of the dragged object; both may
 * fire, since going home twice gives the same result.
 */
#include "scenes/household/BroomController.h"

#include "characters/DragAndDropPelmo.h"
#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "scenes/household/HouseholdProps.h"
#include "scenes/household/MudController.h"

void BroomController::start() {
  myPos = transform().localPosition();
  rb = gameObject().getComponent<engine::Rigidbody2D>();
  rb.setFieldName("rb");
}

void BroomController::onTriggerEnter(engine::BoxCollider2D& other) {
  engine::GameObject& go = other.gameObject();
  auto* mud = go.getComponent<MudController>();
  if (!mud) return;
  // While wipeOnce returns true the mud stays active for further strokes; only on false is it
  // finished and its collider turned off.
  if (household::wipeOnce(household::required<engine::Image>(go, "image"))) return;
  mud->enabledMud();
  other.setEnabled(false);
}

void BroomController::onPointerRelease() { goHome(); }

void BroomController::lateUpdate() {
  DragAndDropPelmo* drag = DragAndDropPelmo::Instance().get();
  bool carried = drag && drag->draggedObject.get() == &gameObject();
  // Acts only on the change from carried to not carried, so a broom at rest is not reset every
  // frame.
  if (carried_ && !carried) goHome();
  carried_ = carried;
}

void BroomController::goHome() {
  rb->setGravityScale(0);
  rb->setVelocity({0, 0});
  transform().setLocalPosition(myPos);
}

TOVENDALE_COMPONENT(BroomController);
