/*
 * Both contact handlers end in keep, which hangs the item on the shelf and stills its body. Solid
 * contacts are kept whatever their tag.
 */
#include "scenes/kitchen/FridgeItemColliderController.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "scenes/shared/HouseholdProps.h"

void FridgeItemColliderController::onCollisionEnter(engine::BoxCollider2D& other) {
  engine::logDebug("Collision");
  keep(household::thingOf(other));
}

void FridgeItemColliderController::onTriggerEnter(engine::BoxCollider2D& other) {
  engine::logDebug("trigger");
  // The tag is read from the touched box's own object, while thingOf picks what is kept.
  if (other.gameObject().tag == "CanEat") keep(household::thingOf(other));
}

void FridgeItemColliderController::keep(engine::GameObject& item) {
  item.transform().setParent(&transform(), true);
  auto& body = household::required<engine::Rigidbody2D>(item, "body");
  body.setGravityScale(0);
  // Zero gravity alone would leave the item drifting at its landing speed.
  body.setVelocity({0, 0});
}

TOVENDALE_COMPONENT_NAMED(FridgeItemColliderController, "FrigItemColliderController");
