/*
 * Keeps a Box2D world in step with the scene's bodies and box areas. Components only queue
 * themselves as changed; sync works off the queues, bodies before areas, because an area's fixture
 * is built on its body. fixedStep syncs, steps the world, writes poses and velocities back, and
 * only then delivers the contact messages, so handlers see the new poses. The transform change
 * epoch tells sync whether code has moved anything since the last pass.
 */
#include "engine/physics/PhysicsSystem.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/detail/ContactBook.h"
#include "engine/physics/detail/LooseFilter.h"

namespace engine {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kFriction = 0.4f;
// A body that crosses more than this in one step may pass through a thin area between two
// steps: only then are steps swept continuously (a thrown thing), which otherwise costs a
// fifth of a dragging frame for nothing.
constexpr float kFastWorldUnitsPerStep = 0.1f;

// Looks at the ancestors too, since moving a parent also shifts the world pose of what hangs under
// it.
bool movedSince(const Transform* t, uint64_t epoch) {
  for (; t; t = t->parent())
    if (t->changeStamp() > epoch) return true;
  return false;
}

b2BodyType box2dType(BodyType2D t) {
  switch (t) {
    case BodyType2D::Kinematic: return b2_kinematicBody;
    case BodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

template <class T>
void eraseValue(std::vector<T*>& list, T* value) {
  list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

}  // namespace

// A box area in its body's frame (Box2D bodies have no scale, so the scale goes in here).
struct PhysicsSystem::Box {
  b2Vec2 corners[4];
  b2Vec2 position;  // of a static area's own body
  float angle = 0;  // radians
  bool degenerate = false;
};

namespace {

// Takes corners from t's local space to its parent's: scale, then rotate, then translate. With
// scale 2, rotation 90 and position (5, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (5,
// 2).
void mapUp(b2Vec2 (&p)[4], const Transform& t) {
  Vec3 lp = t.localPosition(), ls = t.localScale();
  float r = degToRad(t.localRotation()), cs = std::cos(r), sn = std::sin(r);
  for (b2Vec2& v : p) {
    float x = v.x * ls.x, y = v.y * ls.y;
    v = {lp.x + x * cs - y * sn, lp.y + x * sn + y * cs};
  }
}

}  // namespace

PhysicsSystem::PhysicsSystem()
    : world_(std::make_unique<b2World>(b2Vec2(0, kGravityY))),
      book_(std::make_unique<ContactBook>()),
      filter_(std::make_unique<detail::LooseFilter>()) {
  // Box2D keeps plain pointers to the listener and the filter, so both must live as long as the
  // world uses them.
  world_->SetContactListener(book_.get());
  world_->SetContactFilter(filter_.get());
}

PhysicsSystem::~PhysicsSystem() = default;

b2World& PhysicsSystem::box2d() { return *world_; }

size_t PhysicsSystem::contactCount() const { return book_->liveCount(); }

// --- Registration -------------------------------------------------------------------

void PhysicsSystem::bodyEnabled(PhysicsBody& b) {
  if (b.registered_) return;
  b.registered_ = true;
  // A body switched off and on again before the next sync is still listed.
  if (std::find(bodies_.begin(), bodies_.end(), &b) == bodies_.end()) bodies_.push_back(&b);
  bodyChanged(b);
}

void PhysicsSystem::bodyDisabled(PhysicsBody& b) {
  if (!b.registered_) return;
  // Only the flag drops here; applyBody destroys the b2Body at the next sync. Switched on again
  // before then, the body keeps its b2Body and its contacts.
  b.registered_ = false;
  if (!b.changed_) {
    b.changed_ = true;
    changedBodies_.push_back(&b);
  }
}

void PhysicsSystem::bodyChanged(PhysicsBody& b) {
  if (b.changed_) return;
  b.changed_ = true;
  changedBodies_.push_back(&b);
}

void PhysicsSystem::colliderEnabled(BoxCollider2D& c) {
  if (c.registered_) return;
  c.registered_ = true;
  c.slot_ = colliders_.size();
  colliders_.push_back(&c);
  colliderChanged(c);
}

void PhysicsSystem::colliderDisabled(BoxCollider2D& c) {
  if (!c.registered_) return;
  c.registered_ = false;
  unlistCollider(c);
  if (!c.changed_) {
    c.changed_ = true;
    changedColliders_.push_back(&c);
  }
}

void PhysicsSystem::colliderChanged(BoxCollider2D& c) {
  if (c.changed_) return;
  c.changed_ = true;
  changedColliders_.push_back(&c);
}

void PhysicsSystem::unlistCollider(BoxCollider2D& c) {
  // An area that is disabled and then destroyed comes here twice; the second time its slot is out
  // of range or holds another area, and the list is left alone.
  if (c.slot_ >= colliders_.size() || colliders_[c.slot_] != &c) return;
  // The last area fills the gap, which avoids a search but changes the order: removing A from A,
  // B, C leaves C, B.
  colliders_[c.slot_] = colliders_.back();
  colliders_[c.slot_]->slot_ = c.slot_;
  colliders_.pop_back();
}

void PhysicsSystem::unlistBody(PhysicsBody& b) { eraseValue(bodies_, &b); }

void PhysicsSystem::componentDestroyed(Component& comp) {
  if (auto* c = dynamic_cast<BoxCollider2D*>(&comp)) {
    c->registered_ = false;
    unlistCollider(*c);
    // The queue holds plain pointers, so a destroyed area has to leave it now, not at the next
    // sync.
    eraseValue(changedColliders_, c);
    c->changed_ = false;
    removeFixture(*c);
  } else if (auto* b = dynamic_cast<PhysicsBody*>(&comp)) {
    b->registered_ = false;
    unlistBody(*b);
    eraseValue(changedBodies_, b);
    b->changed_ = false;
    if (b->body_) destroyBody(*b);
  } else {
    return;
  }
  // The area goes with this call: its exits must reach the others while it still exists.
  book_->deliver(world(), false);
}

// --- Sync ---------------------------------------------------------------------------

void PhysicsSystem::sync() {
  uint64_t epoch = Transform::changeEpoch();
  if (syncing_ || book_->delivering()) return;
  // With no transform changed and both queues empty there is nothing to apply, so repeated queries
  // in a frame cost little.
  if (epoch == syncedEpoch_ && changedBodies_.empty() && changedColliders_.empty()) return;
  syncing_ = true;
  // Creating or destroying a body queues the areas it concerns, and the area pass below handles
  // them in the same sync.
  for (size_t i = 0; i < changedBodies_.size(); ++i) applyBody(*changedBodies_[i]);
  changedBodies_.clear();
  if (epoch != syncedEpoch_) {
    for (PhysicsBody* b : bodies_)
      if (b->body_ && movedSince(&b->transform(), syncedEpoch_)) pushPose(*b);
    // Areas riding on a moved body are queued as well; if their corners in the body's frame come
    // out the same, reshape leaves the shape alone.
    for (BoxCollider2D* c : colliders_)
      if (movedSince(&c->transform(), syncedEpoch_)) colliderChanged(*c);
  }
  for (size_t i = 0; i < changedColliders_.size(); ++i) applyCollider(*changedColliders_[i]);
  changedColliders_.clear();
  syncedEpoch_ = Transform::changeEpoch();
  syncing_ = false;
}

void PhysicsSystem::applyBody(PhysicsBody& b) {
  b.changed_ = false;
  if (!b.registered_ || b.gameObject().destroyRequested()) {
    if (b.body_) destroyBody(b);
    unlistBody(b);
    return;
  }
  if (!b.body_) createBody(b);
  BodySettings s = b.settings();
  b2Body* body = b.body_;
  if (body->GetType() != box2dType(s.type)) {
    body->SetType(box2dType(s.type));
    applyMass(b);
  }
  body->SetGravityScale(s.gravityScale);
  if (body->IsFixedRotation() != s.fixedRotation) body->SetFixedRotation(s.fixedRotation);
  if (body->IsEnabled() != s.simulated) body->SetEnabled(s.simulated);
  // This check follows the fixed-rotation change because Box2D recomputes the mass from the shapes
  // there, which would otherwise replace the configured mass.
  if (body->GetMass() != s.mass && body->GetType() == b2_dynamicBody) applyMass(b);
  if (b.velocitySet_) {
    b.velocitySet_ = false;
    body->SetLinearVelocity({b.velocity_.x, b.velocity_.y});
    body->SetAngularVelocity(degToRad(b.angularVelocity_));
    // Box2D wakes a body by itself only for a nonzero velocity; this wakes it for zero too.
    if (body->GetType() != b2_staticBody) body->SetAwake(true);
  }
  if (b.force_.x != 0 || b.force_.y != 0) {
    body->ApplyForceToCenter({b.force_.x, b.force_.y}, true);
    // Box2D holds the force until its next step and clears it there, so keeping the sum here would
    // apply it twice.
    b.force_ = {};
  }
}

void PhysicsSystem::createBody(PhysicsBody& b) {
  BodySettings s = b.settings();
  Transform& t = b.transform();
  b2BodyDef def;
  def.type = box2dType(s.type);
  Vec3 p = t.position();
  def.position = {p.x, p.y};
  def.angle = degToRad(t.rotation());
  def.linearVelocity = {b.velocity_.x, b.velocity_.y};
  def.angularVelocity = degToRad(b.angularVelocity_);
  def.gravityScale = s.gravityScale;
  def.fixedRotation = s.fixedRotation;
  def.enabled = s.simulated;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
  b.body_ = world_->CreateBody(&def);
  // The definition above already carries both velocities.
  b.velocitySet_ = false;
  // Areas under this object may be static or ride on a higher body so far; queueing them lets
  // ownerOf find the new one.
  markSubtree(t);
}

void PhysicsSystem::markSubtree(Transform& t) {
  for (BoxCollider2D* c : t.gameObject().getComponentsInChildren<BoxCollider2D>(true))
    if (c->registered_) colliderChanged(*c);
}

void PhysicsSystem::destroyBody(PhysicsBody& b) {
  // DestroyBody frees these fixtures, so each area must drop its pointer first. Areas still
  // enabled are queued to join a higher body or become static.
  for (b2Fixture* f = b.body_->GetFixtureList(); f; f = f->GetNext()) {
    auto* c = reinterpret_cast<BoxCollider2D*>(f->GetUserData().pointer);
    c->fixture_ = nullptr;
    c->attached_ = nullptr;
    if (c->registered_) colliderChanged(*c);
  }
  world_->DestroyBody(b.body_);
  b.body_ = nullptr;
}

void PhysicsSystem::pushPose(PhysicsBody& b) {
  Transform& t = b.transform();
  Vec3 p = t.position();
  float angle = degToRad(t.rotation());
  b2Body* body = b.body_;
  // Returning on an equal pose keeps a sleeping body asleep.
  if (body->GetPosition() == b2Vec2(p.x, p.y) && body->GetAngle() == angle) return;
  body->SetTransform({p.x, p.y}, angle);
  if (body->GetType() != b2_staticBody) body->SetAwake(true);
}

void PhysicsSystem::applyMass(PhysicsBody& b) {
  b2Body* body = b.body_;
  if (!body || body->GetType() != b2_dynamicBody) return;
  // Mass, centre and inertia are first derived from the shapes at density 1, then scaled to the
  // configured mass. A 2 by 3 box weighs 6; for a mass of 3, k is 0.5 and the inertia halves too.
  body->ResetMassData();
  float mass = b.settings().mass;
  if (mass <= 0) return;
  b2MassData md;
  body->GetMassData(&md);
  float k = md.mass > 0 ? mass / md.mass : 1;
  md.mass = mass;
  md.I *= k;
  body->SetMassData(&md);
}

// --- Areas --------------------------------------------------------------------------

PhysicsBody* PhysicsSystem::ownerOf(BoxCollider2D& c) {
  // The search starts at the area's own object, so the nearest body wins; one that is switched off
  // is passed over in favour of the next ancestor.
  for (Transform* t = &c.transform(); t; t = t->parent())
    for (const auto& comp : t->gameObject().components())
      if (auto* b = dynamic_cast<PhysicsBody*>(comp.get()); b && b->registered_ && b->body_) return b;
  return nullptr;
}

void PhysicsSystem::applyCollider(BoxCollider2D& c) {
  c.changed_ = false;
  if (!c.registered_ || c.gameObject().destroyRequested()) {
    removeFixture(c);
    return;
  }
  PhysicsBody* owner = ownerOf(c);
  Box box;
  // Size (2, 4) with offset (1, 0) gives h = (1, 2) and the corners (0, -2), (2, -2), (2, 2), (0,
  // 2).
  Vec2 h = c.size_ * 0.5f, o = c.offset_;
  box.corners[0] = {o.x - h.x, o.y - h.y};
  box.corners[1] = {o.x + h.x, o.y - h.y};
  box.corners[2] = {o.x + h.x, o.y + h.y};
  box.corners[3] = {o.x - h.x, o.y + h.y};
  Transform* top = owner ? &owner->transform() : &c.transform();
  // Stops short of the owner, whose position and rotation the b2Body carries; only its scale is
  // still missing and is applied below. Without an owner the loop does not run, as top is the
  // area's own transform.
  for (Transform* t = &c.transform(); t != top && t; t = t->parent()) mapUp(box.corners, *t);
  Vec3 s = top->lossyScale();
  for (b2Vec2& v : box.corners) v = {v.x * s.x, v.y * s.y};
  if (!owner) {
    Vec3 p = c.transform().position();
    box.position = {p.x, p.y};
    box.angle = degToRad(c.transform().rotation());
  }
  // A box with a side shorter than Box2D's slop, such as one scaled to zero, makes no usable
  // polygon; it stays out of the world until a later change widens it.
  box.degenerate = (box.corners[1] - box.corners[0]).Length() < b2_linearSlop ||
                   (box.corners[3] - box.corners[0]).Length() < b2_linearSlop;
  if (box.degenerate) {
    removeFixture(c);
    return;
  }
  // A fixture cannot move to another body, so a new owner means a new one. A trigger switch takes
  // the same way, which ends the old contacts.
  if (c.fixture_ && (owner != c.attached_ || c.fixtureTrigger_ != c.isTrigger_)) removeFixture(c);
  if (!c.fixture_) createFixture(c, owner, box);
  else reshape(c, box);
}

void PhysicsSystem::createFixture(BoxCollider2D& c, PhysicsBody* owner, const Box& box) {
  b2Body* body = owner ? owner->body_ : nullptr;
  if (!body) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = box.position;
    def.angle = box.angle;
    c.ownBody_ = body = world_->CreateBody(&def);
  }
  b2PolygonShape shape;
  // Set computes the convex hull itself, so corners turned clockwise by a negative scale still
  // work.
  shape.Set(box.corners, 4);
  b2FixtureDef def;
  def.shape = &shape;
  def.isSensor = c.isTrigger_;
  def.density = 1;
  def.friction = kFriction;
  // The field is public, so code can store values outside the reflected range.
  def.restitution = std::clamp(c.bounciness, 0.0f, 1.0f);
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  c.fixture_ = body->CreateFixture(&def);
  c.fixtureTrigger_ = c.isTrigger_;
  c.attached_ = owner;
  if (owner) applyMass(*owner);
  if (body->GetType() != b2_staticBody) {
    body->SetAwake(true);
    return;
  }
  wakeBodiesUnder(*c.fixture_);
}

// Sleeping bodies would not notice an area that appears or is moved under them (a boat
// sailing to a character who waits on its way).
void PhysicsSystem::wakeBodiesUnder(const b2Fixture& area) {
  struct Waker : b2QueryCallback {
    bool ReportFixture(b2Fixture* f) override {
      if (f->GetBody()->GetType() == b2_dynamicBody) f->GetBody()->SetAwake(true);
      return true;
    }
  } waker;
  // The query compares bounding boxes, so a body close by may wake without being touched.
  world_->QueryAABB(&waker, area.GetAABB(0));
}

void PhysicsSystem::reshape(BoxCollider2D& c, const Box& box) {
  b2Body* body = c.fixture_->GetBody();
  // Only an area with its own static body is moved here; the pose of a shared body belongs to
  // pushPose. The wake-up comes after SetTransform, which updates the bounding box it queries.
  if (c.ownBody_ && (body->GetPosition() != box.position || body->GetAngle() != box.angle)) {
    body->SetTransform(box.position, box.angle);
    wakeBodiesUnder(*c.fixture_);
  }
  auto* poly = static_cast<b2PolygonShape*>(c.fixture_->GetShape());
  // Set may reorder the corners, so the comparison needs a second shape built the same way, not
  // the raw corners.
  b2PolygonShape wanted;
  wanted.Set(box.corners, 4);
  bool same = poly->m_count == wanted.m_count;
  for (int i = 0; same && i < wanted.m_count; ++i) same = poly->m_vertices[i] == wanted.m_vertices[i];
  if (same) return;
  poly->Set(box.corners, 4);
  // Refreshes the broad-phase boxes of the changed shape; contacts carry on.
  body->SetTransform(body->GetPosition(), body->GetAngle());
  if (c.attached_) applyMass(*c.attached_);
  if (body->GetType() != b2_staticBody) body->SetAwake(true);
}

void PhysicsSystem::removeFixture(BoxCollider2D& c) {
  if (!c.fixture_) return;
  b2Fixture* f = c.fixture_;
  // Box2D reports ended contacts from inside the destroy calls below; by then the area already
  // counts as out of the world.
  c.fixture_ = nullptr;
  if (c.ownBody_) {
    world_->DestroyBody(c.ownBody_);
    c.ownBody_ = nullptr;
  } else {
    f->GetBody()->DestroyFixture(f);
    // Removing a fixture makes Box2D recompute the mass from the remaining shapes, so the
    // configured mass is applied again.
    if (c.attached_) applyMass(*c.attached_);
  }
  c.attached_ = nullptr;
}

// --- Step ---------------------------------------------------------------------------

void PhysicsSystem::fixedStep(float seconds) {
  sync();
  book_->beginStep();
  world_->SetContinuousPhysics(anyBodyFast(seconds));
  world_->Step(seconds, kVelocityIterations, kPositionIterations);
  writeBack();
  // Taken after writeBack, so that the poses just written are not pushed back as edits at the next
  // sync.
  syncedEpoch_ = Transform::changeEpoch();
  ++steps_;
  book_->deliver(world(), true);
}

bool PhysicsSystem::anyBodyFast(float seconds) const {
  // Turns the distance per step into a speed: a step of 0.02 s gives 0.1 / 0.02 = 5 units per
  // second. The lower bound on seconds prevents a division by zero.
  const float fastest = kFastWorldUnitsPerStep / std::max(seconds, 1e-6f);
  for (const PhysicsBody* b : bodies_) {
    const b2Body* body = b->body_;
    if (body && body->GetType() == b2_dynamicBody && body->IsAwake() &&
        body->GetLinearVelocity().LengthSquared() > fastest * fastest)
      return true;
  }
  return false;
}

void PhysicsSystem::writeBack() {
  for (PhysicsBody* b : bodies_) {
    b2Body* body = b->body_;
    if (!body || body->GetType() == b2_staticBody || !body->IsEnabled()) continue;
    b2Vec2 v = body->GetLinearVelocity();
    b->velocity_ = {v.x, v.y};
    b->angularVelocity_ = radToDeg(body->GetAngularVelocity());
    // Velocities are copied before this check, so a body that has gone to sleep reports zero and
    // not its last speed.
    if (!body->IsAwake()) continue;
    b2Vec2 p = body->GetPosition();
    Transform& t = b->transform();
    bool rotates = !body->IsFixedRotation();
    // A root's local pose is its world pose, so it can be set directly. Either way z is kept, as
    // the simulation knows only x and y.
    if (!t.parent()) {
      t.setLocalPosition({p.x, p.y, t.localPosition().z});
      if (rotates) t.setLocalRotation(radToDeg(body->GetAngle()));
    } else {
      t.setPosition({p.x, p.y, t.position().z});
      if (rotates) t.setRotation(radToDeg(body->GetAngle()));
    }
  }
}

TOVENDALE_SYSTEM(PhysicsSystem);

}  // namespace engine
