/*
 * Switches off gravity for a body that reaches the surface, whether it arrives as a trigger or as
 * a solid collision; both callbacks share stopFalling.
 */
#include "scenes/garden/StoppingSurface.h"

#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

void StoppingSurface::onTriggerEnter(engine::BoxCollider2D& other) { stopFalling(other); }
void StoppingSurface::onCollisionEnter(engine::BoxCollider2D& other) { stopFalling(other); }

void StoppingSurface::stopFalling(engine::BoxCollider2D& other) {
  // Searched through the parents, so a collider on a child part stops the body above it.
  auto* body = other.gameObject().getComponentInParent<engine::Rigidbody2D>();
  if (!body) throw engine::MissingReference("'" + other.gameObject().path() + "' has no Rigidbody2D");
  body->setGravityScale(0);
}

TOVENDALE_COMPONENT_NAMED(StoppingSurface, "Collision");
