/*
 * Holds the settings of a box area and reports changes to the physics system. Setters and the
 * enable hooks only store values and queue the area, and its Box2D fixture is built or altered
 * when the system next syncs. inWorld and worldCorners read that fixture, so they do not show a
 * change still in the queue.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/Lookup.h"

namespace engine {

namespace {
uint64_t gNextSerial = 0;
}  // namespace

using detail::physicsOf;

BoxCollider2D::BoxCollider2D() : serial_(++gNextSerial) {}

void BoxCollider2D::setSize(Vec2 localUnits) {
  size_ = localUnits;
  markChanged();
}

void BoxCollider2D::setOffset(Vec2 localUnits) {
  offset_ = localUnits;
  markChanged();
}

void BoxCollider2D::setTrigger(bool on) {
  isTrigger_ = on;
  markChanged();
}

bool BoxCollider2D::inWorld() const { return fixture_ && fixture_->GetBody()->IsEnabled(); }

std::vector<Vec2> BoxCollider2D::worldCorners() const {
  std::vector<Vec2> out;
  if (!fixture_) return out;
  auto* poly = static_cast<const b2PolygonShape*>(fixture_->GetShape());
  const b2Transform& xf = fixture_->GetBody()->GetTransform();
  for (int i = 0; i < poly->m_count; ++i) {
    // The fixture's vertices already include offset and scale, so only the body's rotation and
    // position are left to apply.
    b2Vec2 p = b2Mul(xf, poly->m_vertices[i]);
    out.push_back({p.x, p.y});
  }
  return out;
}

void BoxCollider2D::onEnable() {
  if (PhysicsSystem* p = physicsOf(*this)) p->colliderEnabled(*this);
}

void BoxCollider2D::onDisable() {
  if (PhysicsSystem* p = physicsOf(*this)) p->colliderDisabled(*this);
}

void BoxCollider2D::markChanged() {
  // An unregistered area can skip this, because enabling it queues it anyway; one already queued
  // has its latest values read at the sync.
  if (!registered_ || changed_) return;
  if (PhysicsSystem* p = physicsOf(*this)) p->colliderChanged(*this);
}

void BoxCollider2D::reflect(TypeInfo<BoxCollider2D>& t) {
  // Box2D needs a box of some extent on both sides.
  t.field("size", &BoxCollider2D::size_)
      .range(0.01, 1e6)
      .field("offset", &BoxCollider2D::offset_)
      .field("isTrigger", &BoxCollider2D::isTrigger_)
      .field("bounciness", &BoxCollider2D::bounciness)
      .range(0, 1)
      .field("passesLooseThings", &BoxCollider2D::passesLooseThings);
}

TOVENDALE_COMPONENT(BoxCollider2D);

}  // namespace engine
