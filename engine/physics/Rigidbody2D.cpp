/*
 * Setters for the inherited body settings, each storing its value and then calling markChanged(),
 * plus the field list for reflection. The class keeps no data of its own, so a new setter must
 * make the same call for its change to be noticed.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Reflection.h"

namespace engine {

void Rigidbody2D::setGravityScale(float scale) {
  gravityScale_ = scale;
  markChanged();
}

void Rigidbody2D::setSimulated(bool on) {
  simulated_ = on;
  markChanged();
}

void Rigidbody2D::setBodyType(BodyType2D type) {
  bodyType_ = type;
  markChanged();
}

void Rigidbody2D::setFreezeRotation(bool on) {
  freezeRotation_ = on;
  markChanged();
}

void Rigidbody2D::setMass(float mass) {
  mass_ = mass;
  markChanged();
}

void Rigidbody2D::reflect(TypeInfo<Rigidbody2D>& t) {
  using R = Rigidbody2D;
  // Inherited members have base-class pointer types; the casts make them members of R, as
  // TypeInfo<Rigidbody2D> expects.
  t.field("bodyType", static_cast<BodyType2D R::*>(&R::bodyType_))
      .field("simulated", static_cast<bool R::*>(&R::simulated_))
      .field("gravityScale", static_cast<float R::*>(&R::gravityScale_))
      .field("freezeRotation", static_cast<bool R::*>(&R::freezeRotation_))
      .field("mass", static_cast<float R::*>(&R::mass_))
      .range(0.001, 1e6)
      .field("velocity", static_cast<Vec2 R::*>(&R::velocity_))
      .field("angularVelocity", static_cast<float R::*>(&R::angularVelocity_));
}

TOVENDALE_COMPONENT(Rigidbody2D);

}  // namespace engine
