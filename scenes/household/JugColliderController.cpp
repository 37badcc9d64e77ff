/*
 * A tagged collider that enters is taken from the finger, switched off together with its body, and
 * parked at a fixed spot under this object.
 */
#include "scenes/household/JugColliderController.h"

#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "scenes/household/HouseholdProps.h"

void JugColliderController::onTriggerEnter(engine::BoxCollider2D& other) {
  engine::GameObject& fruit = other.gameObject();
  if (fruit.tag != "Fruit") return;
  household::releaseFromFinger(fruit);
  other.setEnabled(false);
  household::required<engine::Rigidbody2D>(fruit, "body").setSimulated(false);
  fruit.transform().setParent(&transform(), true);
  // Set after the reparenting, because the offset is measured from the jug.
  fruit.transform().setLocalPosition({-7, -14, 0});
}

TOVENDALE_COMPONENT(JugColliderController);
