// Rigidbody — the one body of the game's "3D physics": a dynamic body in the same 2D world
// (x and y move, depth is kept), pushed by forces.
#pragma once

#include "engine/physics/PhysicsBody.h"

namespace engine {

class Rigidbody : public PhysicsBody {
 public:
  // Adds a force (mass × world units/s²) applied over the next physics step; z is ignored.
  void addForce(Vec3 force) { addForce2D(force.xy()); }
  // World units per second; z is always 0.
  Vec3 velocity() const { return Vec3(linearVelocity()); }
  void setVelocity(Vec3 worldUnitsPerSecond) { setLinearVelocity(worldUnitsPerSecond.xy()); }
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool on);
  // Kinematic: moved only by code, never by gravity, forces or contacts.
  bool isKinematic() const { return isKinematic_; }
  void setKinematic(bool on);
  float mass() const { return mass_; }
  void setMass(float mass);

  BodySettings settings() const override;

  static void reflect(TypeInfo<Rigidbody>& t);

 private:
  bool useGravity_ = true;
  bool isKinematic_ = false;
};

}  // namespace engine
