// Rigidbody2D — a 2D body: falls with gravity × gravityScale, is pushed by solid contacts,
// and carries the box areas of its object and descendants.
#pragma once

#include "engine/physics/PhysicsBody.h"

namespace engine {

class Rigidbody2D : public PhysicsBody {
 public:
  // Multiplier of the world's gravity (0, -9.81 world units/s²).
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  // World units per second.
  Vec2 velocity() const { return linearVelocity(); }
  void setVelocity(Vec2 worldUnitsPerSecond) { setLinearVelocity(worldUnitsPerSecond); }
  // Whether the body takes part in physics at all (contacts, queries, motion).
  bool simulated() const { return simulated_; }
  void setSimulated(bool on);
  BodyType2D bodyType() const { return bodyType_; }
  void setBodyType(BodyType2D type);
  // Kinematic: moved only by code and velocity, never by gravity or contacts.
  bool isKinematic() const { return bodyType_ == BodyType2D::Kinematic; }
  void setKinematic(bool on) { setBodyType(on ? BodyType2D::Kinematic : BodyType2D::Dynamic); }
  bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool on);
  // In mass units; the box areas' shapes only place the centre of mass.
  float mass() const { return mass_; }
  void setMass(float mass);
  // Force in mass × world units/s², applied over the next physics step.
  void addForce(Vec2 force) { addForce2D(force); }

  static void reflect(TypeInfo<Rigidbody2D>& t);
};

}  // namespace engine
