#include "characters/DragController.h"

#include <algorithm>
#include <cmath>

#include "characters/AreaBounds.h"
#include "characters/TapToCarrySetting.h"
#include "engine/core/CanvasSize.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RenderSystem.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

engine::Ref<DragController> DragController::instance() {
  return engine::world().findObjectOfType<DragController>(true);
}

namespace {

constexpr float kPickRayWorldUnits = 0.7f;
constexpr float kTieWorldUnits = 1e-4f;

// How far inside the room's edges a carried thing's centre is held, worldUnits; more at the
// bottom, so that it is let go above the scene's floor rather than inside it.
constexpr float kRoomMargin = 0.3f;
constexpr float kFloorMargin = 1.0f;
// How far below the room a thing falls before it is brought back, worldUnits.
constexpr float kFallenBelowRoom = 2.0f;

// The carried thing stays in the room the child sees, wherever the pointer goes: the mouse
// is still reported outside the window while the button is held, and the side bars of a
// wide screen are pointer space too.
engine::Vec3 insideRoom(Vec2 p) {
  constexpr float kHalfWidth = engine::kCanvasWidth / 2.0f / engine::kUiUnitsPerWorldUnit - kRoomMargin;
  constexpr float kHalfHeight = engine::kCanvasHeight / 2.0f / engine::kUiUnitsPerWorldUnit - kRoomMargin;
  const engine::Camera* camera = engine::Camera::main();
  engine::Vec3 c = camera ? camera->transform().position() : engine::Vec3{};
  float bottom = c.y - kHalfHeight - kRoomMargin + kFloorMargin;
  return {std::clamp(p.x, c.x - kHalfWidth, c.x + kHalfWidth), std::clamp(p.y, bottom, c.y + kHalfHeight), 0};
}

// Scene data must give pickable objects these parts; a missing one ends the handler.
template <class T>
T& required(const GameObject& object, const char* part) {
  if (T* c = object.getComponent<T>()) return *c;
  throw engine::MissingReference("'" + object.path() + "' has no " + part);
}

void setDepth(Transform& t, float depth) {
  Vec3 p = t.localPosition();
  t.setLocalPosition({p.x, p.y, depth});
}

Vec2 worldOfScreen(Vec2 screen) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) throw engine::MissingReference("no camera tagged MainCamera");
  const engine::Input& in = engine::input();
  return camera->screenToWorld(screen, in.screenWidth(), in.screenHeight());
}

Vec2 flat(Vec3 p) { return {p.x, p.y}; }

// A press that wanders less than this is a tap, worldUnits (about a fingertip).
constexpr float kTapSlopWorldUnits = 0.35f;
// A thing carried by taps glides at this speed, worldUnits per second, but takes at least
// and at most these times: slow enough for every area on the way to see it pass.
constexpr float kGlideSpeed = 9.0f;
constexpr float kShortestGlideSeconds = 0.3f;
constexpr float kLongestGlideSeconds = 1.1f;
// It stays a moment where the tap sent it, in the hand, before it is let go: what reacts to
// a thing held there (a mouth, a hand) has seen it held.
constexpr float kArrivalSeconds = 0.35f;
// How far beside a held thing a tap still counts as on it, worldUnits.
constexpr float kOnThingMarginWorldUnits = 0.25f;

bool tapIsOn(const GameObject& object, Vec2 point) {
  const auto* area = object.getComponent<engine::BoxCollider2D>();
  if (!area) return false;
  AreaBounds b = AreaBounds::of(*area);
  const float m = kOnThingMarginWorldUnits;
  return point.x >= b.min.x - m && point.x <= b.max.x + m && point.y >= b.min.y - m && point.y <= b.max.y + m;
}

// Eases in and out, so the glide starts and ends gently.
float smoothStep(float f) { return f * f * (3 - 2 * f); }

}  // namespace

Vec2 DragController::currentTouchPosition() { return worldOfScreen(engine::input().primaryScreen()); }

bool DragController::hasInput() { return engine::input().primaryHeld(); }

void DragController::update() {
  justDropped_.clear();
  updatePrimary();
  updateFingers();
  showLifted();
}

void DragController::updatePrimary() {
  Hand& hand = primary_;
  hand.down = hasInput();
  // Where taps carry a thing, that is its finger; else the pointer (also where it lifted).
  if (hand.tap == TapCarry::None && (hand.down || engine::input().primaryReleasedThisFrame()))
    hand.touch = currentTouchPosition();
  if (followTaps(hand)) return;
  if (hand.down) {
    dragOrPickUp(hand);
    return;
  }
  hand.takenOver.reset();
  if (!othersCarry()) setScrolling(true);
  if (hand.draggingItem) dropItem(hand);
}

// The further fingers, each with a hand of its own while it is down; a finger that lifts,
// or that multi-touch being switched off hides, lets go of what it carries.
void DragController::updateFingers() {
  const engine::Input& in = engine::input();
  for (Hand& hand : fingers_) hand.down = false;
  for (const engine::Touch& touch : in.touches()) {
    if (in.isPrimary(touch.id)) continue;
    bool lifted = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Hand& h) { return h.finger == touch.id; });
    if (it == fingers_.end()) {
      if (lifted) continue;
      fingers_.emplace_back().finger = touch.id;
      it = std::prev(fingers_.end());
    }
    it->down = !lifted;
    it->touch = worldOfScreen(touch.screen);
  }
  for (Hand& hand : fingers_) {
    if (hand.down) {
      dragOrPickUp(hand);
      continue;
    }
    hand.takenOver.reset();
    if (hand.draggingItem) dropItem(hand);
  }
  std::erase_if(fingers_, [](const Hand& h) { return !h.down; });
}

bool DragController::othersCarry() const {
  return std::any_of(fingers_.begin(), fingers_.end(), [](const Hand& h) { return h.draggedObject && h.down; });
}

// The renderer draws what the fingers hold lifted over a shadow; a thing held by a tap bobs.
void DragController::showLifted() {
  auto* render = engine::world().system<engine::RenderSystem>();
  if (!render) return;
  render->setLifted(nullptr);
  auto lift = [&](const Hand& hand) {
    GameObject* object = hand.draggedObject.get();
    if (!hand.lifted || !object) return;
    render->addLifted(object, hand.tap == TapCarry::Held);
    if (hand.tap == TapCarry::Travelling) render->addCarryPath(flat(object->transform().position()), hand.to);
  };
  lift(primary_);
  for (const Hand& hand : fingers_) lift(hand);
}

void DragController::fixedUpdate() {
  auto settle = [&](Hand& hand) {
    catchReleasedCarry(hand);
    // The first physics step after the finger lifts sees the thing solid, before the release.
    if (hand.down || hand.tap != TapCarry::None || !hand.draggedObject) return;
    if (auto* collider = hand.draggedObject->getComponent<engine::BoxCollider2D>()) collider->setTrigger(false);
  };
  primary_.down = hasInput();
  settle(primary_);
  for (Hand& hand : fingers_) settle(hand);
  solidifyWhenFalling();
  bringBackFallenThings();
}

DragController::Hand* DragController::handOf(const GameObject& object) {
  if (primary_.draggedObject.get() == &object) return &primary_;
  for (Hand& hand : fingers_)
    if (hand.draggedObject.get() == &object) return &hand;
  return nullptr;
}

const DragController::Hand* DragController::handOf(const GameObject& object) const {
  return const_cast<DragController*>(this)->handOf(object);
}

bool DragController::carries(const GameObject& object) const { return handOf(object) != nullptr; }

bool DragController::justDropped(const GameObject& object) const {
  return std::any_of(justDropped_.begin(), justDropped_.end(),
                     [&](const engine::Ref<GameObject>& dropped) { return dropped.get() == &object; });
}

bool DragController::heldInHand(const GameObject& object) const {
  const Hand* hand = handOf(object);
  return hand && (hand->down || hand->tap != TapCarry::None);
}

Vec2 DragController::fingerOf(const GameObject& object) const {
  const Hand* hand = handOf(object);
  return hand ? hand->touch : currentTouchPosition();
}

void DragController::letGo(const GameObject& object) {
  Hand* hand = handOf(object);
  (hand ? *hand : primary_).draggedObject.reset();
}

// A thing let go where the scene has no floor under it (over water, past a floor's end)
// would fall for ever: once it is well below the room, it is put back just inside the room's
// bottom edge and stays there at rest until the child picks it up again.
void DragController::bringBackFallenThings() {
  if (!itemParent) return;
  const engine::Camera* camera = engine::Camera::main();
  const float bottom =
      (camera ? camera->transform().position().y : 0) - engine::kCanvasHeight / 2.0f / engine::kUiUnitsPerWorldUnit;
  for (Transform* child : itemParent->transform().children()) {
    GameObject& thing = child->gameObject();
    if (carries(thing) || !thing.activeInHierarchy()) continue;
    Vec3 p = child->position();
    if (p.y > bottom - kFallenBelowRoom) continue;
    auto* body = thing.getComponent<engine::Rigidbody2D>();
    if (!body) continue;
    child->setPosition(insideRoom({p.x, bottom + kFloorMargin}));
    body->setVelocity({0, 0});
    body->setGravityScale(0);  // where there is no floor it would only fall again
  }
}

// A component may end a carry that is not its own (a character falling into the shower
// ends whatever the finger holds). Left a falling trigger, the released object would drop
// through the floor and be lost to the child, so it turns solid as at a drop. Objects the
// taker put away or placed somewhere (a bin, a bed, a shower, a boat) are inactive, no
// longer under ItemParent or no longer fall: they keep the trigger their place may rely
// on until they fall again.
void DragController::catchReleasedCarry(Hand& hand) {
  GameObject* object = hand.lastCarried.get();
  if (!object || object == hand.draggedObject.get()) return;
  hand.lastCarried.reset();
  hand.takenOver = object;
  if (carries(*object)) return;  // another finger has it now
  auto* body = object->getComponent<engine::Rigidbody2D>();
  bool fallingFree = body && body->gravityScale() > 0 && object->activeInHierarchy() &&
                     object->transform().parent() == &itemParent->transform();
  if (!fallingFree) return watchUntilItFalls(*object);
  if (auto* collider = object->getComponent<engine::BoxCollider2D>()) collider->setTrigger(false);
  for (Carriable* reaction : object->getComponents<Carriable>()) reaction->letGo();
}

void DragController::watchUntilItFalls(GameObject& object) {
  auto* collider = object.getComponent<engine::BoxCollider2D>();
  if (!collider || !collider->isTrigger()) return;
  auto known = std::find_if(heldAsTriggers_.begin(), heldAsTriggers_.end(),
                            [&](const engine::Ref<GameObject>& held) { return held.get() == &object; });
  if (known == heldAsTriggers_.end()) heldAsTriggers_.emplace_back(&object);
}

// A thing its taker held still (on a slide, in a cupboard) and later lets fall again has
// left the panel for good: as a trigger it would drop through the floor. A thing a finger
// carries again is solid at its drop, and one back in the panel is a trigger there.
void DragController::solidifyWhenFalling() {
  std::erase_if(heldAsTriggers_, [&](const engine::Ref<GameObject>& held) {
    GameObject* object = held.get();
    if (!object || carries(*object) || object->getComponentInParent<engine::ScrollRect>()) return true;
    auto* body = object->getComponent<engine::Rigidbody2D>();
    bool falls =
        object->activeInHierarchy() && body && body->simulated() && !body->isKinematic() && body->gravityScale() > 0;
    if (!falls) return false;
    if (auto* collider = object->getComponent<engine::BoxCollider2D>()) collider->setTrigger(false);
    for (Carriable* reaction : object->getComponents<Carriable>()) reaction->letGo();
    return true;
  });
}

void DragController::setScrolling(bool on) {
  if (currentScroll) currentScroll->horizontal = on;
}

void DragController::dragOrPickUp() { dragOrPickUp(primary_); }

void DragController::dragOrPickUp(Hand& hand) {
  if (hand.draggedObject && hand.draggingItem) {
    carry(hand, *hand.draggedObject, hand.touch);
    return;
  }
  pick(hand, hand.touch);
}

void DragController::carry(Hand& hand, GameObject& object, Vec2 touch) {
  hand.carriedSincePick = true;
  hand.lifted = true;
  setScrolling(false);
  Transform& t = object.transform();
  setDepth(t, 1);
  t.setPosition(insideRoom({touch.x + hand.touchOffset.x, touch.y + hand.touchOffset.y}));
  if (auto* body = object.getComponent<engine::Rigidbody2D>()) {
    body->setGravityScale(1);
    // Waiting in the air gathers no speed: let go, it falls from rest.
    if (hand.tap != TapCarry::None) body->setVelocity({0, 0});
  }
  hand.tempPlayer = hand.reactions.empty() ? nullptr : hand.reactions.front().get();
  react(hand, &Carriable::whileCarried);
  // Every frame, so an object that another component re-parented is pulled back.
  t.setParent(&itemParent->transform(), true);
}

void DragController::react(Hand& hand, void (Carriable::*hook)()) {
  for (const engine::Ref<Carriable>& reaction : hand.reactions)
    if (reaction) (reaction.get()->*hook)();
}

void DragController::endReactions(Hand& hand) {
  react(hand, &Carriable::carryEnded);
  hand.reactions.clear();
}

// A thing that a character, bed or panel has just taken out of the hand stays where it was
// put for the rest of the press; what another finger holds stays with that finger; and what
// the panel scrolls out of view is not there for the finger.
bool DragController::withinReach(const Hand& hand, const GameObject& object, Vec2 touch) const {
  const Transform& t = object.transform();
  if (hand.takenOver && (hand.takenOver.get() == &object || t.isChildOf(hand.takenOver->transform()))) return false;
  if (const Hand* holder = handOf(object); holder && holder != &hand) return false;
  if (!currentScroll) return true;
  const Transform& view = currentScroll->viewportTransform();
  if (!t.isChildOf(view) || !view.hasRect()) return true;
  Vec2 local = view.inverseTransformPoint(touch);
  Vec2 size = view.size(), pivot = view.pivot();
  float left = -pivot.x * size.x, bottom = -pivot.y * size.y;
  return local.x >= left && local.x <= left + size.x && local.y >= bottom && local.y <= bottom + size.y;
}

// An area without a body of its own (a floor, a seat, a boat, a bee, a character's face) is
// part of the room: the finger would carry it off and leave its reactions behind. A thing
// with a body may still be held by the room for a while; its own components say so.
bool DragController::pickable(const GameObject& object) {
  if (!object.getComponent<engine::Rigidbody2D>()) return false;
  for (const Carriable* reaction : object.getComponents<Carriable>())
    if (!reaction->canBePicked()) return false;
  return true;
}

// Areas that hold the finger's point all lie at distance 0 and tie; a thing put down on a
// seat or a shelf after it was made would lose that tie to it and could not be taken at
// its centre. Among the tied nearest hits a pickable thing wins; farther hits never do.
DragController::Hit DragController::pickableInTie(const Hand& hand, Hit nearest, Vec2 touch) const {
  if (pickable(nearest->collider->gameObject())) return nearest;
  for (Hit h = nearest; h != pickHits_.end() && h->distance <= nearest->distance + kTieWorldUnits; ++h) {
    const GameObject& object = h->collider->gameObject();
    if (withinReach(hand, object, touch) && pickable(object)) return h;
  }
  return nearest;
}

void DragController::pick(Hand& hand, Vec2 touch) {
  if (hand.lastCarried && !hand.draggedObject) hand.takenOver = hand.lastCarried;
  hand.lifted = false;
  // The ray points away from the world origin, through the finger.
  std::vector<engine::RaycastHit2D>& hits = pickHits_;  // a press slides on: a ray every frame
  engine::Physics2D::raycastAll(touch, touch, kPickRayWorldUnits, hits);
  auto nearest = std::find_if(hits.begin(), hits.end(), [&](const engine::RaycastHit2D& hit) {
    return withinReach(hand, hit.collider->gameObject(), touch);
  });
  if (nearest == hits.end()) return;
  GameObject& object = pickableInTie(hand, nearest, touch)->collider->gameObject();
  if (!pickable(object)) return;
  if (hand.lastCarried.get() != &object) catchReleasedCarry(hand);
  hand.lastCarried = &object;
  hand.draggingItem = true;
  hand.carriedSincePick = false;
  hand.draggedObject = &object;
  // What was taken over earlier in this press must not react to this object's drop.
  endReactions(hand);
  hand.tempPlayer.reset();
  for (Carriable* reaction : object.getComponents<Carriable>()) hand.reactions.emplace_back(reaction);
  Vec3 at = object.transform().position();
  hand.touchOffset = {at.x - touch.x, at.y - touch.y};
  grab(hand, object);
}

void DragController::grab(Hand& hand, GameObject& object) {
  Transform& t = object.transform();
  required<engine::Rigidbody2D>(object, "Rigidbody2D").setSimulated(true);
  required<engine::BoxCollider2D>(object, "BoxCollider2D").setTrigger(true);
  react(hand, &Carriable::picked);
  if (auto* sound = object.getComponent<engine::AudioSource>(); sound && !sound->isPlaying()) sound->play();
  t.setParent(&itemParent->transform(), true);
  t.setAsLastSibling();
  setDepth(t, 1);
  Vec3 world = t.position();
  t.setPosition({world.x, world.y, 1});
}

void DragController::dropItem() { dropItem(primary_); }

void DragController::dropItem(Hand& hand) {
  // A tap lifts the finger before any carry frame ran: carry once where the object is, so
  // it falls with gravity (and a character leaves the panel) exactly as after a drag.
  if (hand.draggedObject && !hand.carriedSincePick) carry(hand, *hand.draggedObject, hand.touch);
  catchReleasedCarry(hand);
  hand.lastCarried.reset();
  hand.tap = TapCarry::None;
  if (GameObject* object = hand.draggedObject.get()) drop(hand, *object);
  endReactions(hand);
  hand.draggedObject.reset();
  hand.tempPlayer.reset();
  hand.lifted = false;
}

void DragController::drop(Hand& hand, GameObject& object) {
  hand.draggingItem = false;
  justDropped_.emplace_back(&object);
  Transform& t = object.transform();
  setDepth(t, 1);
  t.setLocalRotation(0);
  dropSound->play();
  required<engine::BoxCollider2D>(object, "BoxCollider2D").setTrigger(false);
  if (auto* sound = object.getComponent<engine::AudioSource>(); sound && sound->isPlaying()) sound->stop();
  react(hand, &Carriable::dropped);
}

// A tap (a press that hardly moved) on a thing lifts it, and it waits in the air; the next
// tap carries it there, or puts it down when it is on the thing. Drags still drop as always,
// and a drag while a thing waits (scrolling the panel to find a place) leaves it waiting.
bool DragController::followTaps(Hand& hand) {
  if (hand.tap != TapCarry::None && !hand.draggedObject) {
    hand.tap = TapCarry::None;  // taken over while it waited or glided
    hand.touch = currentTouchPosition();
  }
  const engine::Input& in = engine::input();
  const bool pressed = in.primaryPressedThisFrame(), released = in.primaryReleasedThisFrame();
  Vec2 pointer = hand.down || released ? currentTouchPosition() : hand.touch;
  if (pressed) {
    hand.pressedAt = pointer;
    hand.pressTravel = 0;
    hand.ignorePress = false;
  }
  if (hand.down || released) hand.pressTravel = std::max(hand.pressTravel, (pointer - hand.pressedAt).length());
  const bool tapped = released && hand.pressTravel <= kTapSlopWorldUnits;
  switch (hand.tap) {
    case TapCarry::None:
      if (hand.ignorePress) {
        if (hand.down) return true;
        hand.ignorePress = false;
        return false;
      }
      if (!tapped || !hand.draggingItem || !hand.draggedObject || !TapToCarrySetting::isOn()) return false;
      holdByTap(hand);
      return true;
    case TapCarry::Held:
      carry(hand, *hand.draggedObject, hand.to);
      setScrolling(true);  // the panel may be scrolled to find where it goes
      if (!tapped) return true;
      if (tapIsOn(*hand.draggedObject, pointer)) dropItem(hand);  // put down where it is
      else glideTo(hand, pointer);
      return true;
    case TapCarry::Travelling:
      if (pressed) hand.ignorePress = true;
      glide(hand);
      return true;
  }
  return false;
}

void DragController::holdByTap(Hand& hand) {
  GameObject& object = *hand.draggedObject;
  hand.tap = TapCarry::Held;
  // From now on the thing's own centre goes where the taps say.
  hand.touchOffset = {0, 0};
  hand.to = flat(object.transform().position());
  hand.touch = hand.to;
  carry(hand, object, hand.to);
}

void DragController::glideTo(Hand& hand, Vec2 target) {
  hand.tap = TapCarry::Travelling;
  hand.from = flat(hand.draggedObject->transform().position());
  hand.to = target;
  hand.tapSeconds = 0;
  hand.glideSeconds =
      std::clamp((target - hand.from).length() / kGlideSpeed, kShortestGlideSeconds, kLongestGlideSeconds);
  glide(hand);
}

void DragController::glide(Hand& hand) {
  hand.tapSeconds += engine::world().time().deltaTime;
  float f = smoothStep(std::min(1.0f, hand.tapSeconds / hand.glideSeconds));
  hand.touch = hand.from + (hand.to - hand.from) * f;
  carry(hand, *hand.draggedObject, hand.touch);
  if (hand.tapSeconds < hand.glideSeconds + kArrivalSeconds) return;
  dropItem(hand);
}

void DragController::reflect(engine::TypeInfo<DragController>& t) {
  t.field("ItemParent", &DragController::itemParent)
      .field("dropSound", &DragController::dropSound)
      .field("CurrentScroll", &DragController::currentScroll);
}

TOVENDALE_COMPONENT_NAMED(DragController, "DragAndDropPelmo");
