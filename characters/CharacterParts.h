// CharacterParts — lookups that the character components share: the parts a reaction needs
// of an object, each throwing with the object's path when it is missing, so that a reaction
// ends with a message that names what the scene file lacks.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "characters/DragController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Sprite.h"

class SoundManager;

namespace charparts {

// Runs one reaction of the character `owner`: an error ends that reaction only and is
// logged under "characters" as "<path> <reaction>: <message>"; what it did so far stays.
template <class F>
bool guarded(const engine::GameObject& owner, const char* reaction, F&& body) {
  return engine::guarded(
      "characters", [&] { return owner.path() + " " + reaction; }, body);
}

inline engine::BoxCollider2D& collider(const engine::GameObject& go) {
  auto* c = go.getComponent<engine::BoxCollider2D>();
  if (!c) throw std::runtime_error("'" + go.path() + "' has no box collider");
  return *c;
}

inline engine::Rigidbody2D& body(const engine::GameObject& go) {
  auto* b = go.getComponent<engine::Rigidbody2D>();
  if (!b) throw std::runtime_error("'" + go.path() + "' has no rigid body");
  return *b;
}

inline engine::GameObject& child(const engine::GameObject& go, size_t index) {
  engine::Transform* c = go.transform().child(index);
  if (!c) throw std::runtime_error("'" + go.path() + "' has no child " + std::to_string(index));
  return c->gameObject();
}

// Gravity off and velocity zero: the object stays where a reaction puts it.
inline void hold(const engine::GameObject& go) {
  auto& b = body(go);
  b.setGravityScale(0);
  b.setVelocity({0, 0});
}

// Held where a seat or a ride puts it, and pushed by nothing: furniture that overlaps a
// sitter (a table top over a chair, a swing's frame) would otherwise shove it off the seat.
inline void seat(const engine::GameObject& go) {
  hold(go);
  body(go).setKinematic(true);
}

// Back to a body that falls and is pushed, once the finger takes it off its seat.
inline void unseat(const engine::GameObject& go) { body(go).setKinematic(false); }

// Whether the controller carries `go` now (false without a controller).
inline bool carries(const engine::Ref<DragController>& drag, const engine::GameObject& go) {
  return drag && drag->carries(go);
}

// What the controller carries as a reaction to `go` sees it: `go` itself when a finger
// carries it, else what the primary finger carries, or none.
inline engine::GameObject* carried(const engine::Ref<DragController>& drag, engine::GameObject& go) {
  if (!drag) return nullptr;
  return drag->carries(go) ? &go : drag->draggedObject();
}

// The first child shows the standing body and the second the sitting one.
inline void showBody(const engine::GameObject& character, bool sitting) {
  child(character, 0).setActive(!sitting);
  child(character, 1).setActive(sitting);
}

// Whether `seat` (an area tagged "Boat", "Chair" or "Bed") is, of the seat areas that the
// character's box overlaps, the one nearest the finger's world point `finger`.
bool nearestSeat(const engine::GameObject& character, const engine::GameObject& seat, engine::Vec2 finger);

// The part of a panel's row (its content area, in the row's own x) that the panel shows now.
struct RowSpan {
  float lo, hi;  // uiUnits
};
RowSpan visibleSpan(const engine::Transform& row);

// Let go anywhere over a panel, a character lines up on the panel's row (its content area)
// where it was let go, inside the part of the row the panel shows, so the child sees it land.
void settleInRow(engine::Transform& character, const engine::Transform& row);

// The chewing mouth, a staged routine: `eating`, `normal` (with the eating sound), `eating`,
// `normal`, `eating`, `normal` over 0.9 s; only a frame's wait when a look is missing.
engine::Routine<> chew(std::function<void(const engine::Sprite&)> setMouth, engine::Sprite eating,
                       engine::Sprite normal);

// Object sound `number` through the scene's sound manager; logged when the scene has none.
void playObjectSound(int number);
// Stops the sound manager's shared player, when the scene has one.
void stopSound();

}  // namespace charparts
