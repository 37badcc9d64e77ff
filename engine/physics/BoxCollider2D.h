// BoxCollider2D — a box area: solid (collides, blocks) or a trigger (only reports overlaps).
//
// The box is `size` around `offset`, in the object's local units, shaped by the position,
// rotation and scale of the whole hierarchy. It moves with the body on its own object or
// the nearest ancestor (see PhysicsBody); without one it is a static area of its own.
// Disabling it, or deactivating its object, ends its contacts with exit messages.
// Setters are applied before the next physics step or query, so they are safe inside
// contact messages.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ReflectionFwd.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsBody;

class BoxCollider2D : public Component {
 public:
  BoxCollider2D();

  // Box size and centre in the object's local units.
  Vec2 size() const { return size_; }
  void setSize(Vec2 localUnits);
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 localUnits);
  // A trigger only reports overlaps; a solid box collides.
  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool on);

  // 0..1: the share of its speed a body keeps when it bounces off this box (the higher of
  // the two boxes counts); read when the box joins the physics world.
  float bounciness = 0;
  // Loose things (dynamic bodies whose boxes do not say so themselves) fall through this
  // solid box instead of resting on it; a character's box says so, so that nothing balances
  // on the parts of its box that its body does not fill. Read when a contact begins.
  bool passesLooseThings = false;
  // The body this area moves with, or nullptr while it is a static area of its own.
  PhysicsBody* attachedBody() const { return attached_; }
  // True while the area takes part in contacts and queries.
  bool inWorld() const;
  // The four corners of the box in world units, as the physics world sees them now.
  std::vector<Vec2> worldCorners() const;
  // Creation order, used to order ties stably.
  uint64_t serial() const { return serial_; }

  void onEnable() override;
  void onDisable() override;

  static void reflect(TypeInfo<BoxCollider2D>& t);

 private:
  friend class PhysicsSystem;
  friend class ContactBook;
  void markChanged();

  Vec2 size_{1, 1};
  Vec2 offset_;
  bool isTrigger_ = false;

  uint64_t serial_;
  b2Fixture* fixture_ = nullptr;
  b2Body* ownBody_ = nullptr;
  PhysicsBody* attached_ = nullptr;
  bool fixtureTrigger_ = false;
  bool registered_ = false;
  bool changed_ = false;
  size_t slot_ = 0;
  std::vector<uint32_t> contacts_;  // live contact entries in the contact book
};

}  // namespace engine
