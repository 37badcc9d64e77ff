#include "characters/DragController.h"

#include <algorithm>
#include <array>
#include <string_view>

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

// Nearest hits with these tags are floors, furniture and panel parts: they hide what lies
// farther along the ray.
constexpr std::array<std::string_view, 10> kUnpickableTags = {
    "surface", "Chair", "CharacterPanel", "Bucket", "Finish", "Face", "WaterItems", "Bee", "SandSpoon", "Boat"};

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
  constexpr float kHalfWidth = engine::kCanvasWidth / 2 / engine::kUiUnitsPerWorldUnit - kRoomMargin;
  constexpr float kHalfHeight = engine::kCanvasHeight / 2 / engine::kUiUnitsPerWorldUnit - kRoomMargin;
  const engine::Camera* camera = engine::Camera::main();
  engine::Vec3 c = camera ? camera->transform().position() : engine::Vec3{};
  float bottom = c.y - kHalfHeight - kRoomMargin + kFloorMargin;
  return {std::clamp(p.x, c.x - kHalfWidth, c.x + kHalfWidth), std::clamp(p.y, bottom, c.y + kHalfHeight), 0};
}

bool contains(const auto& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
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

}  // namespace

Vec2 DragController::currentTouchPosition() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) throw engine::MissingReference("no camera tagged MainCamera");
  const engine::Input& in = engine::input();
  return camera->screenToWorld(in.primaryScreen(), in.screenWidth(), in.screenHeight());
}

bool DragController::hasInput() { return engine::input().primaryHeld(); }

void DragController::update() {
  if (hasInput()) {
    dragOrPickUp();
    return;
  }
  takenOver_.reset();
  setScrolling(true);
  if (draggingItem) dropItem();
}

void DragController::fixedUpdate() {
  catchReleasedCarry();
  solidifyWhenFalling();
  bringBackFallenThings();
  if (hasInput() || !draggedObject) return;
  if (auto* collider = draggedObject->getComponent<engine::BoxCollider2D>()) collider->setTrigger(false);
}

// A thing let go where the scene has no floor under it (over water, past a floor's end)
// would fall for ever: once it is well below the room, it is put back just inside the room's
// bottom edge and stays there at rest until the child picks it up again.
void DragController::bringBackFallenThings() {
  if (!itemParent) return;
  const engine::Camera* camera = engine::Camera::main();
  const float bottom =
      (camera ? camera->transform().position().y : 0) - engine::kCanvasHeight / 2 / engine::kUiUnitsPerWorldUnit;
  for (Transform* child : itemParent->transform().children()) {
    GameObject& thing = child->gameObject();
    if (&thing == draggedObject.get() || !thing.activeInHierarchy()) continue;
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
void DragController::catchReleasedCarry() {
  GameObject* object = lastCarried_.get();
  if (!object || object == draggedObject.get()) return;
  lastCarried_.reset();
  takenOver_ = object;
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
// left the panel for good: as a trigger it would drop through the floor. A thing the finger
// carries again is solid at its drop, and one back in the panel is a trigger there.
void DragController::solidifyWhenFalling() {
  std::erase_if(heldAsTriggers_, [&](const engine::Ref<GameObject>& held) {
    GameObject* object = held.get();
    if (!object || object == draggedObject.get() || object->getComponentInParent<engine::ScrollRect>()) return true;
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

void DragController::dragOrPickUp() {
  Vec2 touch = currentTouchPosition();
  if (draggedObject && draggingItem) {
    carry(*draggedObject, touch);
    return;
  }
  pick(touch);
}

// The renderer draws what the finger holds lifted over a shadow; the drop puts it down.
void DragController::showLifted(GameObject* object) {
  if (auto* render = engine::world().system<engine::RenderSystem>()) render->setLifted(object);
}

void DragController::carry(GameObject& object, Vec2 touch) {
  carriedSincePick_ = true;
  showLifted(&object);
  setScrolling(false);
  Transform& t = object.transform();
  setDepth(t, 1);
  t.setPosition(insideRoom({touch.x + touchOffset.x, touch.y + touchOffset.y}));
  if (auto* body = object.getComponent<engine::Rigidbody2D>()) body->setGravityScale(1);
  tempPlayer_ = reactions_.empty() ? nullptr : reactions_.front().get();
  react(&Carriable::whileCarried);
  // Every frame, so an object that another component re-parented is pulled back.
  t.setParent(&itemParent->transform(), true);
}

void DragController::react(void (Carriable::*hook)()) {
  for (const engine::Ref<Carriable>& reaction : reactions_)
    if (reaction) (reaction.get()->*hook)();
}

void DragController::endReactions() {
  react(&Carriable::carryEnded);
  reactions_.clear();
}

// A thing that a character, bed or panel has just taken out of the hand stays where it was
// put for the rest of the press; and what the panel scrolls out of view is not there for
// the finger.
bool DragController::withinReach(const GameObject& object, Vec2 touch) const {
  const Transform& t = object.transform();
  if (takenOver_ && (takenOver_.get() == &object || t.isChildOf(takenOver_->transform()))) return false;
  if (!currentScroll) return true;
  const Transform& view = currentScroll->viewportTransform();
  if (!t.isChildOf(view) || !view.hasRect()) return true;
  Vec2 local = view.inverseTransformPoint(touch);
  Vec2 size = view.size(), pivot = view.pivot();
  float left = -pivot.x * size.x, bottom = -pivot.y * size.y;
  return local.x >= left && local.x <= left + size.x && local.y >= bottom && local.y <= bottom + size.y;
}

// An area without a body of its own (a bed, a seat of another tag) is part of the room:
// the finger would carry it off and leave its reactions behind.
bool DragController::pickable(const GameObject& object) {
  return !contains(kUnpickableTags, object.tag) && object.getComponent<engine::Rigidbody2D>();
}

// Areas that hold the finger's point all lie at distance 0 and tie; a thing put down on a
// seat or a shelf after it was made would lose that tie to it and could not be taken at
// its centre. Among the tied nearest hits a pickable thing wins; farther hits never do.
DragController::Hit DragController::pickableInTie(Hit nearest, Vec2 touch) const {
  if (pickable(nearest->collider->gameObject())) return nearest;
  for (Hit h = nearest; h != pickHits_.end() && h->distance <= nearest->distance + kTieWorldUnits; ++h) {
    const GameObject& object = h->collider->gameObject();
    if (withinReach(object, touch) && pickable(object)) return h;
  }
  return nearest;
}

void DragController::pick(Vec2 touch) {
  if (lastCarried_ && !draggedObject) takenOver_ = lastCarried_;
  showLifted(nullptr);
  // The ray points away from the world origin, through the finger.
  std::vector<engine::RaycastHit2D>& hits = pickHits_;  // a press slides on: a ray every frame
  engine::Physics2D::raycastAll(touch, touch, kPickRayWorldUnits, hits);
  auto nearest = std::find_if(hits.begin(), hits.end(), [&](const engine::RaycastHit2D& hit) {
    return withinReach(hit.collider->gameObject(), touch);
  });
  if (nearest == hits.end()) return;
  GameObject& object = pickableInTie(nearest, touch)->collider->gameObject();
  if (!pickable(object)) return;
  if (lastCarried_.get() != &object) catchReleasedCarry();
  lastCarried_ = &object;
  draggingItem = true;
  carriedSincePick_ = false;
  draggedObject = &object;
  // What was taken over earlier in this press must not react to this object's drop.
  endReactions();
  tempPlayer_.reset();
  for (Carriable* reaction : object.getComponents<Carriable>()) reactions_.emplace_back(reaction);
  Vec3 at = object.transform().position();
  touchOffset = {at.x - touch.x, at.y - touch.y};
  grab(object);
}

void DragController::grab(GameObject& object) {
  Transform& t = object.transform();
  required<engine::Rigidbody2D>(object, "Rigidbody2D").setSimulated(true);
  required<engine::BoxCollider2D>(object, "BoxCollider2D").setTrigger(true);
  react(&Carriable::picked);
  if (auto* sound = object.getComponent<engine::AudioSource>(); sound && !sound->isPlaying()) sound->play();
  t.setParent(&itemParent->transform(), true);
  t.setAsLastSibling();
  setDepth(t, 1);
  Vec3 world = t.position();
  t.setPosition({world.x, world.y, 1});
}

void DragController::dropItem() {
  // A tap lifts the finger before any carry frame ran: carry once where the object is, so
  // it falls with gravity (and a character leaves the panel) exactly as after a drag.
  if (draggedObject && !carriedSincePick_) carry(*draggedObject, currentTouchPosition());
  catchReleasedCarry();
  lastCarried_.reset();
  if (GameObject* object = draggedObject.get()) drop(*object);
  endReactions();
  draggedObject.reset();
  tempPlayer_.reset();
  showLifted(nullptr);
}

void DragController::drop(GameObject& object) {
  draggingItem = false;
  Transform& t = object.transform();
  setDepth(t, 1);
  t.setLocalRotation(0);
  dropSound->play();
  required<engine::BoxCollider2D>(object, "BoxCollider2D").setTrigger(false);
  if (auto* sound = object.getComponent<engine::AudioSource>(); sound && sound->isPlaying()) sound->stop();
  react(&Carriable::dropped);
}

void DragController::reflect(engine::TypeInfo<DragController>& t) {
  t.field("ItemParent", &DragController::itemParent)
      .field("dropSound", &DragController::dropSound)
      .field("CurrentScroll", &DragController::currentScroll);
}

TOVENDALE_COMPONENT_NAMED(DragController, "DragAndDropPelmo");
