#include "scenes/garden/LeafCatcher.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"

// The catcher meets the leaves as solid bodies in the one physics world.
void LeafCatcher::onCollisionEnter(engine::BoxCollider2D& other) {
  if (other.gameObject().tag == "Leave") engine::destroy(&other.gameObject());
}

TOVENDALE_COMPONENT_NAMED(LeafCatcher, "LeaveController");
