// PhysicsSystem — the world's 2D physics on Box2D: bodies and box areas follow their
// components, the world steps at the fixed 0.02 s, and contact messages go out after it.
//
// Each step: changes made by code (moved or re-parented transforms, settings, enabled
// areas) are pushed to Box2D; Box2D steps with gravity (0, -9.81) world units/s²;
// dynamic and kinematic bodies write their pose back to their transforms; then the
// messages: enters and exits as they happened, then stays (triggers, on every step after
// the first while they last), to the active, enabled behaviours on each area's object and
// on its body's object.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"

class b2World;
class b2Fixture;

namespace engine {

class BoxCollider2D;
class PhysicsBody;
class ContactBook;
namespace detail {
class LooseFilter;
}
class Transform;

inline constexpr float kGravityY = -9.81f;  // world units/s²

class PhysicsSystem : public System {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;

  void fixedStep(float seconds) override;
  void componentDestroyed(Component& c) override;

  // Pushes every change made by code since the last sync to Box2D (queries call it). Inside
  // contact messages it does nothing: the changes wait for the end of the delivery.
  void sync();
  // The Box2D world; read it only, and never keep pointers into it across changes.
  b2World& box2d();
  // Physics steps taken so far.
  uint64_t steps() const { return steps_; }
  // Live contacts (touching solid pairs and overlapping trigger pairs).
  size_t contactCount() const;

  // --- Called by the components ----------------------------------------------------
  void bodyEnabled(PhysicsBody& b);
  void bodyDisabled(PhysicsBody& b);
  void bodyChanged(PhysicsBody& b);
  void colliderEnabled(BoxCollider2D& c);
  void colliderDisabled(BoxCollider2D& c);
  void colliderChanged(BoxCollider2D& c);

 private:
  struct Box;

  void applyBody(PhysicsBody& b);
  void createBody(PhysicsBody& b);
  void destroyBody(PhysicsBody& b);
  void pushPose(PhysicsBody& b);
  static PhysicsBody* ownerOf(BoxCollider2D& c);
  void applyCollider(BoxCollider2D& c);
  void createFixture(BoxCollider2D& c, PhysicsBody* owner, const Box& box);
  void wakeBodiesUnder(const b2Fixture& area);
  void removeFixture(BoxCollider2D& c);
  void reshape(BoxCollider2D& c, const Box& box);
  void applyMass(PhysicsBody& b);
  void markSubtree(Transform& t);
  void writeBack();
  bool anyBodyFast(float seconds) const;
  void unlistCollider(BoxCollider2D& c);
  void unlistBody(PhysicsBody& b);

  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactBook> book_;
  std::unique_ptr<detail::LooseFilter> filter_;
  std::vector<PhysicsBody*> bodies_;
  std::vector<BoxCollider2D*> colliders_;
  std::vector<PhysicsBody*> changedBodies_;
  std::vector<BoxCollider2D*> changedColliders_;
  uint64_t syncedEpoch_ = 0;
  uint64_t steps_ = 0;
  bool syncing_ = false;
};

}  // namespace engine
