/*
 * Answers ray and point queries against the current world's Box2D world. Each query first syncs
 * pending scene changes, then lets the broad phase propose fixtures by bounding box and tests
 * every candidate against its exact shape. Results are sorted at the end, because the broad phase
 * reports fixtures in no useful order. Without a world or a physics system the result is empty.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/Lookup.h"

namespace engine {

namespace {

// Longest ray we look along: far beyond any scene (the camera shows 10 world units).
constexpr float kMaxDistance = 1e5f;

b2World* queryWorld() {
  if (!World::exists()) return nullptr;
  PhysicsSystem* physics = World::current().system<PhysicsSystem>();
  if (!physics) return nullptr;
  physics->sync();
  return &physics->box2d();
}

using detail::colliderOf;

class SegmentQuery : public b2QueryCallback {
 public:
  SegmentQuery(b2Vec2 from, b2Vec2 to, float length, std::vector<RaycastHit2D>& out)
      : hits(out), from_(from), to_(to), length_(length) {}

  // Returning true keeps the query going, so all candidates are seen rather than the first.
  bool ReportFixture(b2Fixture* f) override {
    const b2Transform& xf = f->GetBody()->GetTransform();
    // Tested before the ray cast because Box2D reports no hit for a ray that starts inside a
    // polygon.
    if (f->GetShape()->TestPoint(xf, from_)) {
      hits.push_back({colliderOf(f), {from_.x, from_.y}, 0});
      return true;
    }
    if (length_ <= 0) return true;
    b2RayCastInput in{from_, to_, 1};
    b2RayCastOutput out;
    if (!f->GetShape()->RayCast(&out, in, xf, 0)) return true;
    // The fraction runs from 0 at the origin to 1 at the end, so 0.25 on a ray of 10 units is a
    // hit at distance 2.5.
    b2Vec2 p = from_ + out.fraction * (to_ - from_);
    hits.push_back({colliderOf(f), {p.x, p.y}, out.fraction * length_});
    return true;
  }

  std::vector<RaycastHit2D>& hits;

 private:
  b2Vec2 from_, to_;
  float length_;
};

class PointQuery : public b2QueryCallback {
 public:
  explicit PointQuery(b2Vec2 p) : p_(p) {}
  bool ReportFixture(b2Fixture* f) override {
    if (f->TestPoint(p_)) hits.push_back(colliderOf(f));
    return true;
  }
  std::vector<BoxCollider2D*> hits;

 private:
  b2Vec2 p_;
};

}  // namespace

std::vector<RaycastHit2D> Physics2D::raycastAll(Vec2 origin, Vec2 direction, float distance) {
  std::vector<RaycastHit2D> hits;
  raycastAll(origin, direction, distance, hits);
  return hits;
}

void Physics2D::raycastAll(Vec2 origin, Vec2 direction, float distance, std::vector<RaycastHit2D>& hits) {
  hits.clear();
  b2World* world = queryWorld();
  if (!world) return;
  float len = direction.length();
  // An infinite or NaN distance becomes the longest ray. A negative finite distance or an unusable
  // direction becomes 0 below, which leaves only the areas at the origin.
  if (!std::isfinite(distance) || distance > kMaxDistance) distance = kMaxDistance;
  if (len <= 0 || !std::isfinite(len) || distance < 0) distance = 0;
  b2Vec2 from{origin.x, origin.y};
  // Dividing by the length makes the direction's own size irrelevant: (3, 4) with distance 10 ends
  // at (6, 8) from the origin.
  b2Vec2 to = distance > 0 ? from + (distance / len) * b2Vec2(direction.x, direction.y) : from;
  b2AABB box;
  box.lowerBound = b2Min(from, to);
  box.upperBound = b2Max(from, to);
  SegmentQuery query(from, to, distance, hits);
  world->QueryAABB(&query, box);
  std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    // Equal distances are common, as for every area holding the origin, and the serial keeps their
    // order the same from call to call.
    return a.collider->serial() < b.collider->serial();
  });
}

std::vector<BoxCollider2D*> Physics2D::overlapPointAll(Vec2 point) {
  b2World* world = queryWorld();
  if (!world) return {};
  b2Vec2 p{point.x, point.y};
  PointQuery query(p);
  b2AABB box{p, p};
  world->QueryAABB(&query, box);
  std::sort(query.hits.begin(), query.hits.end(),
            [](BoxCollider2D* a, BoxCollider2D* b) { return a->serial() < b->serial(); });
  // A member of a local object is not moved implicitly on return, so without std::move the list
  // would be copied.
  return std::move(query.hits);
}

BoxCollider2D* Physics2D::overlapPoint(Vec2 point) {
  auto all = overlapPointAll(point);
  return all.empty() ? nullptr : all.front();
}

Vec2 Physics2D::gravity() { return {0, kGravityY}; }

}  // namespace engine
