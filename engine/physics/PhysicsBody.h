// PhysicsBody — what Rigidbody2D and Rigidbody share: a body in the world's 2D physics
// that box areas on its object and its descendants move with.
//
// Setters store the value and mark the body; the physics system applies it before the
// next step or query, so they are safe inside contact messages.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ReflectionFwd.h"

class b2Body;

namespace engine {

enum class BodyType2D { Dynamic, Kinematic, Static };

template <>
struct EnumNames<BodyType2D> {
  static constexpr const char* names[] = {"Dynamic", "Kinematic", "Static"};
};

// The simulation settings of a body, as the physics system reads them.
struct BodySettings {
  BodyType2D type = BodyType2D::Dynamic;
  bool simulated = true;
  float gravityScale = 1;
  bool fixedRotation = false;
  float mass = 1;
};

class PhysicsBody : public Component {
 public:
  // Linear velocity in world units per second; angular in degrees per second.
  Vec2 linearVelocity() const { return velocity_; }
  void setLinearVelocity(Vec2 worldUnitsPerSecond);
  float angularVelocity() const { return angularVelocity_; }
  void setAngularVelocity(float degreesPerSecond);
  // Adds a force (mass × world units/s²) applied over the next physics step only.
  void addForce2D(Vec2 force);
  // True while the body exists in the physics world (active, enabled and simulated).
  bool inWorld() const;
  // True while the simulation moves the body: a settled body sleeps until something touches,
  // moves or pushes it.
  bool awake() const;

  virtual BodySettings settings() const;

  void onEnable() override;
  void onDisable() override;

 protected:
  void markChanged();

  BodyType2D bodyType_ = BodyType2D::Dynamic;
  bool simulated_ = true;
  float gravityScale_ = 1;
  bool freezeRotation_ = false;
  float mass_ = 1;
  Vec2 velocity_;
  float angularVelocity_ = 0;

 private:
  friend class PhysicsSystem;
  b2Body* body_ = nullptr;
  Vec2 force_;
  bool registered_ = false;
  bool changed_ = false;
  bool velocitySet_ = false;
};

}  // namespace engine
