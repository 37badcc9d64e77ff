// Small lookups shared by the physics sources. Internal to engine/physics.
#pragma once

#include <box2d/box2d.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine::detail {

// The physics system of the component's world; nullptr for template objects.
inline PhysicsSystem* physicsOf(const Component& c) {
  World* w = c.gameObject().world();
  return w ? w->system<PhysicsSystem>() : nullptr;
}

// The box area a Box2D fixture was made for.
inline BoxCollider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<BoxCollider2D*>(f->GetUserData().pointer); }

}  // namespace engine::detail
