/*
 * Setters only store a value and call markChanged(); the stored flags take effect through
 * settings(), which overrides just the type and gravity scale of what the base class reports.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Reflection.h"

namespace engine {

void Rigidbody::setUseGravity(bool on) {
  useGravity_ = on;
  markChanged();
}

void Rigidbody::setKinematic(bool on) {
  isKinematic_ = on;
  markChanged();
}

void Rigidbody::setMass(float mass) {
  mass_ = mass;
  markChanged();
}

BodySettings Rigidbody::settings() const {
  BodySettings s = PhysicsBody::settings();
  s.type = isKinematic_ ? BodyType2D::Kinematic : BodyType2D::Dynamic;
  s.gravityScale = useGravity_ ? 1.0f : 0.0f;
  return s;
}

// The casts turn pointers to inherited members into Rigidbody member pointers, matching
// TypeInfo<Rigidbody>.
void Rigidbody::reflect(TypeInfo<Rigidbody>& t) {
  t.field("mass", static_cast<float Rigidbody::*>(&Rigidbody::mass_))
      .range(0.001, 1e6)
      .field("useGravity", &Rigidbody::useGravity_)
      .field("isKinematic", &Rigidbody::isKinematic_)
      .field("freezeRotation", static_cast<bool Rigidbody::*>(&Rigidbody::freezeRotation_));
}

TOVENDALE_COMPONENT(Rigidbody);

}  // namespace engine
