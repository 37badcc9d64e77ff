/*
 * Stores velocities and forces on the component and queues it, so that the physics system hands
 * them to Box2D at the next sync.
 */
#include "engine/physics/PhysicsBody.h"

#include <box2d/box2d.h>

#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/Lookup.h"

namespace engine {

using detail::physicsOf;

void PhysicsBody::setLinearVelocity(Vec2 v) {
  velocity_ = v;
  // One flag covers both velocities: applyBody then sends the linear and the angular value
  // together.
  velocitySet_ = true;
  markChanged();
}

void PhysicsBody::setAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  velocitySet_ = true;
  markChanged();
}

void PhysicsBody::addForce2D(Vec2 force) {
  // Forces add up until applyBody hands over the sum: two calls with (1, 0) act as one with (2,
  // 0).
  force_ = force_ + force;
  markChanged();
}

bool PhysicsBody::inWorld() const { return body_ && body_->IsEnabled(); }

bool PhysicsBody::awake() const { return inWorld() && body_->IsAwake(); }

BodySettings PhysicsBody::settings() const { return {bodyType_, simulated_, gravityScale_, freezeRotation_, mass_}; }

void PhysicsBody::onEnable() {
  if (PhysicsSystem* p = physicsOf(*this)) p->bodyEnabled(*this);
}

void PhysicsBody::onDisable() {
  if (PhysicsSystem* p = physicsOf(*this)) p->bodyDisabled(*this);
}

void PhysicsBody::markChanged() {
  if (!registered_ || changed_) return;
  if (PhysicsSystem* p = physicsOf(*this)) p->bodyChanged(*this);
}

}  // namespace engine
