/*
 * Moves a dressed character between the panel, seats, beds, the shower and a boat, and swaps its
 * sprites to match. Trigger handlers decide by the touched object's tag or name and by whether the
 * finger carries the character: beds and the panel take a carried one, while items, chairs, the
 * shower and the boat wait until it is released. Beds, the shower and the boat have their
 * colliders switched off while in use, and the carry and drop callbacks switch them on again.
 * isSitting and the held item choose the sprites in showPose(), which has to run after either
 * changes.
 */
#include "characters/WendlowCharacters.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>
#include <vector>

#include "characters/BoatController.h"
#include "characters/CharacterParts.h"
#include "characters/DragController.h"
#include "characters/ItemSpawner.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CanvasSize.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Camera.h"
#include "engine/ui/ScrollRect.h"

using engine::BoxCollider2D;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;

namespace {

constexpr float kSeatLiftUiUnits = 50;
constexpr Vec3 kBeachChairSeat{0, 200, 0};
constexpr Vec3 kSwingSeat{-40, -110, 0};
constexpr float kScreenHalfWidthWorldUnits = engine::kCanvasWidth / 2.0f / engine::kUiUnitsPerWorldUnit;
constexpr float kSideGapWorldUnits = 4 / engine::kUiUnitsPerWorldUnit;
constexpr float kRowGapUiUnits = 10;

// The canvas's own scale already turns uiUnits into worldUnits.
float halfWidthWorld(const Transform& t) { return t.size().x * std::abs(t.lossyScale().x) / 2; }

}  // namespace

void WendlowCharacters::start() {
  CharacterBody::start();
  init();
}

void WendlowCharacters::update() {
  // A position log for placing things by eye; it writes a line at every update while the flag is
  // set.
  if (!yes) return;
  Vec3 p = transform().localPosition();
  engine::logDebug(std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z));
}

void WendlowCharacters::init() {
  if (!inPanel) return;
  charparts::guarded(gameObject(), "Init", [&] {
    // As triggers, the colliders of a character waiting in the panel report contacts without
    // pushing other bodies.
    charparts::collider(gameObject()).setTrigger(true);
    charparts::collider(charparts::child(gameObject(), 0)).setTrigger(true);
  });
}

void WendlowCharacters::whileCarried() {
  CharacterBody::whileCarried();
  // The list is rebuilt on each call, so colliders that joined the character since the last one
  // are covered and dropped() can make them solid again.
  carriedColliders_.clear();
  for (BoxCollider2D* collider : gameObject().getComponentsInChildren<BoxCollider2D>()) {
    collider->setTrigger(true);
    carriedColliders_.emplace_back(collider);
  }
  // Lifting the character off is what frees the boat. boatColliderOn() clears tempBoat, so later
  // calls skip this.
  if (tempBoat) boatColliderOn();
}

void WendlowCharacters::dropped() {
  for (const auto& collider : carriedColliders_)
    if (collider) collider->setTrigger(false);
  carriedColliders_.clear();
  // Beds, boats, some chairs and the shower may have set another scale.
  transform().setLocalScale(myLocalScale);
  afterSleepAwake();
}

void WendlowCharacters::letGo() {
  // Unlike dropped(), this goes through the colliders present now instead of the recorded ones,
  // and it leaves beds and the shower alone.
  for (auto* collider : gameObject().getComponentsInChildren<BoxCollider2D>()) collider->setTrigger(false);
  transform().setLocalScale(myLocalScale);
}

bool WendlowCharacters::isChild() const { return gameObject().tag == "Boy" || gameObject().tag == "Girl"; }

bool WendlowCharacters::holding() const { return itemPicker && itemPicker->enabled(); }

void WendlowCharacters::stopCarry() {
  tmpDrag->letGo(gameObject());
  charparts::hold(gameObject());
}

void WendlowCharacters::onTriggerEnter(BoxCollider2D& other) {
  if (inPanel) return;
  GameObject& go = other.gameObject();
  charparts::guarded(gameObject(), "item", [&] {
    // What lies in the panel waits there for the finger; a character falling past it does
    // not take it.
    bool inPanelView = go.getComponentInParent<engine::ScrollRect>() != nullptr;
    // The item has to be active because takeItem() deactivates it, which keeps a further contact
    // from taking it twice.
    if (go.tag == "PickAbleItems" && go.activeInHierarchy() && !carried() && !inPanelView) takeItem(go);
  });
  charparts::guarded(gameObject(), "panel", [&] {
    if (go.tag == "CharacterPanel" && carried()) enterPanel(go);
  });
  charparts::guarded(gameObject(), "bed", [&] {
    // If another seat is nearer at the first touch, onTriggerStay() repeats this test for as long
    // as the overlap lasts.
    if (go.tag == "Bed" && carried() && nearestSeat(go)) sleepIn(go);
  });
  charparts::guarded(gameObject(), "shower", [&] {
    if (go.name == "ShowerCollider" && !carried()) standUnderShower(go);
  });
  charparts::guarded(gameObject(), "boat", [&] {
    if (go.tag == "Boat" && !carried()) board(go);
  });
}

void WendlowCharacters::onTriggerStay(BoxCollider2D& other) {
  if (inPanel) return;
  GameObject& go = other.gameObject();
  // Carried over a bed and a seat at once, it sleeps once the finger is nearer the bed.
  if (go.tag == "Bed" && carried() && !isSleeping) {
    charparts::guarded(gameObject(), "bed", [&] {
      if (nearestSeat(go)) sleepIn(go);
    });
    return;
  }
  if (go.tag != "Chair") return;
  charparts::guarded(gameObject(), "chair", [&] {
    // Sitting is handled in the stay event because a character dragged onto a chair is still
    // carried when the overlap begins. The event comes again after the finger lifts, and then it
    // sits.
    if (carried()) return;
    if (go.name == "Beach_Swing") sitOnSwing(go);
    else sitOn(go);
  });
}

void WendlowCharacters::onCollisionEnter(BoxCollider2D& other) {
  GameObject& go = other.gameObject();
  if (go.tag == "WaterItems") {
    // As a child of the water item the character moves along with it.
    charparts::guarded(gameObject(), "water item", [&] { transform().setParent(&go.transform(), true); });
    return;
  }
  // The touched collider may belong to a part of the other character, so the search goes up
  // through the parents. It can also find this very character, which the next test rules out.
  auto* below = go.getComponentInParent<WendlowCharacters>();
  if (below && below != this) charparts::guarded(gameObject(), "landing", [&] { stepOffHead(*below); });
}

// A character let fall onto another one's head steps down beside it, on its own side unless
// that would leave the screen.
void WendlowCharacters::stepOffHead(const WendlowCharacters& below) {
  // The finger may have lifted already in this frame, before the drop handler ran.
  bool inHand = tmpDrag->heldInHand(gameObject());
  if (inPanel || isSitting || isSleeping || inHand) return;
  Vec3 self = transform().position(), other = below.transform().position();
  // Only the higher of the two moves, so when both receive the collision they don't both step
  // aside; at equal heights neither does.
  if (self.y <= other.y) return;
  float apart = halfWidthWorld(transform()) + halfWidthWorld(below.transform()) + kSideGapWorldUnits;
  float side = self.x < other.x ? -1.f : 1.f;
  // Takes x 0 as the middle of the screen and leaves room for half the body. With limit 8, apart 2
  // and the other at x 7, a character at 7.5 would land at 9, so the side flips and it lands at 5.
  float limit = kScreenHalfWidthWorldUnits - halfWidthWorld(transform());
  if (std::abs(other.x + side * apart) > limit) side = -side;
  // The clamp matters when neither side has room: staying on the screen then wins over keeping the
  // full distance.
  float x = std::clamp(other.x + side * apart, -limit, limit);
  transform().setPosition({x, self.y, self.z});
}

void WendlowCharacters::takeItem(GameObject& item) {
  item.setActive(false);
  pickableItemsActivated(&item);
}

void WendlowCharacters::settleInPanel(Transform& panel) {
  Transform& row = charparts::child(panel.gameObject(), 1).transform();
  // The parent has to be set first, because settleInRow() reads and writes positions in the row's
  // own frame.
  transform().setParent(&row, true);
  settleInRow(row);
}

// Let go anywhere over the panel, a character lines up with the others on the panel's row,
// in the free place nearest the finger within the part of the row the panel shows, so the
// child sees it land; with no free place in view it stays where it was let go.
void WendlowCharacters::settleInRow(const Transform& row) {
  Vec3 at = transform().localPosition();
  charparts::RowSpan span = charparts::visibleSpan(row);
  // Uses the local scale, not the world scale as halfWidthWorld() does, since extents here are
  // compared in the row's units.
  float halfSelf = transform().size().x * std::abs(transform().localScale().x) / 2;
  // A character at least as wide as the visible part is centred there, whoever else stands in it:
  // in a span from 0 to 80, one 100 wide goes to 40. This also keeps the clamp below from getting
  // a lower bound above its upper one.
  if (span.hi - span.lo <= 2 * halfSelf) return transform().setLocalPosition({(span.lo + span.hi) / 2, 0, at.z});
  auto inRow = [&](float x) { return std::clamp(x, span.lo + halfSelf, span.hi - halfSelf); };
  std::vector<std::pair<float, float>> taken;  // the neighbours' extents along the row
  for (const Transform* other : row.children()) {
    // The character is already a child of the row, so without this test it would block its own
    // place. Inactive neighbours take up no room.
    if (other == &transform() || !other->gameObject().activeSelf()) continue;
    float half = other->size().x * std::abs(other->localScale().x) / 2, x = other->localPosition().x;
    taken.emplace_back(x - half, x + half);
  }
  auto isFree = [&](float x) {
    return std::none_of(taken.begin(), taken.end(),
                        [&](auto extent) { return x + halfSelf > extent.first && x - halfSelf < extent.second; });
  };
  float best = inRow(at.x);
  if (!isFree(best)) {
    std::vector<float> candidates;
    // Candidates lie just left and right of each neighbour. With a half width of 50, a neighbour
    // from 0 to 100 and a drop at 30, they are -60 and 160; -60 is 90 away and 160 is 130 away, so
    // -60 wins if it is free and in view.
    for (auto [left, right] : taken) {
      candidates.push_back(inRow(left - halfSelf - kRowGapUiUnits));
      candidates.push_back(inRow(right + halfSelf + kRowGapUiUnits));
    }
    float nearest = std::numeric_limits<float>::max();
    // Clamping can push a candidate back onto a neighbour, so each one is tested again. If none is
    // free, best still holds the drop point clamped to the view.
    for (float x : candidates)
      if (isFree(x) && std::abs(x - at.x) < nearest) nearest = std::abs(x - at.x), best = x;
  }
  transform().setLocalPosition({best, 0, at.z});
}

void WendlowCharacters::liePose(GameObject& bed) {
  // The marker's local pose is copied unchanged, so it fits only while the character and the
  // marker share a parent. myBedPosition2 has to be set by now.
  const Transform& marker = *myBedPosition2;
  transform().setLocalPosition(marker.localPosition());
  transform().setLocalRotation(marker.localRotation());
  transform().setLocalScale(marker.localScale());
  // Stays off until afterSleepAwake() finds the bed empty.
  charparts::collider(bed).setEnabled(false);
}

void WendlowCharacters::standUnderShower(GameObject& shower) {
  stopCarry();
  transform().setParent(&charparts::child(shower, 0).transform(), true);
  transform().setLocalPosition({0, 0, 0});
  // A child keeps its current scale; the others take scale one under the shower's first child.
  if (!isChild()) transform().setLocalScale(Vec3::one());
  charparts::collider(shower).setEnabled(false);
}

void WendlowCharacters::board(GameObject& boatObject) {
  if (!nearestSeat(boatObject)) return;
  forgetFinger();
  tempBoat = &boatObject;
  // Keeps others from boarding until boatColliderOn() runs for this passenger.
  charparts::collider(boatObject).setEnabled(false);
  stopCarry();
  // A kinematic body isn't pulled by gravity, so the passenger stays where the boat carries it.
  charparts::body(gameObject()).setKinematic(true);
  transform().setParent(&boatObject.transform(), true);
  // As first sibling it is drawn beneath the boat's other children.
  transform().setAsFirstSibling();
  boat = boatObject.getComponent<BoatController>();
  boat.setFieldName("boat");
  // These numbers are in the boat's frame, so they have to be applied after the parent is set.
  transform().setLocalPosition(isChild() ? boat->childPosition : boat->parentPosition);
  transform().setLocalScale(isChild() ? boat->childScale : boat->parentScale);
  transform().setLocalRotation(0);
}

void WendlowCharacters::sitOn(GameObject& chair) {
  if (!nearestSeat(chair)) return;
  takeSeat(chair);
  charparts::seat(gameObject());
  isSitting = true;
  // The seat is read in the chair's own frame, so a character that reaches a chair from
  // under a shower or off a boat sits on it instead of being put at the chair's numbers
  // in its own parent's frame (off the screen). It is the seat's area that is sat on: a
  // swing hangs its area far below the bar it is fixed to.
  const Transform* frame = chair.transform().parent();
  engine::Vec2 area = chair.transform().transformPoint(charparts::collider(chair).offset());
  engine::Vec2 seat = frame ? frame->inverseTransformPoint(area) : area;
  // The lift is added in the frame's units before going back to world space, so it scales with the
  // chair's parent: a seat at (20, 100) there gives (20, 150).
  engine::Vec2 above{seat.x, seat.y + kSeatLiftUiUnits};
  engine::Vec2 at = frame ? frame->transformPoint(above) : above;
  transform().setPosition({at.x, at.y, 0});
  // Drawn with its seat, on it: a seat that lies later in the room (the camel) would
  // otherwise cover its rider up to the head.
  transform().setParent(&chair.transform(), true);
  // Has to follow isSitting = true, which selects the sitting sprites.
  showPose();
  // For the beach chairs this replaces the position worked out above.
  if (chair.name == "Beach_Chair2" || chair.name == "Beach_Chair1") sitOnBeachChair(chair);
  if (chair.name == "CamelCollider")
    if (auto* sound = chair.getComponent<engine::AudioSource>()) sound->play();
}

void WendlowCharacters::sitOnBeachChair(GameObject& chair) {
  auto* seat = chair.getComponent<BoatController>();
  transform().setParent(&chair.transform(), true);
  // A chair without a BoatController uses the fixed seat. With one, its child or parent numbers
  // apply by tag, and a character with some other tag keeps the position from sitOn().
  if (!seat) {
    transform().setLocalPosition(kBeachChairSeat);
    transform().setLocalRotation(0);
    return;
  }
  engine::logDebug("Yes");
  // tempBoat stays untouched, so boatColliderOn() doesn't treat the chair as a boat.
  boat = seat;
  const std::string& tag = gameObject().tag;
  if (tag == "Boy" || tag == "Girl") {
    engine::logDebug("Set");
    transform().setLocalPosition(seat->childPosition);
    transform().setLocalScale(seat->childScale);
  } else if (tag == "Male" || tag == "Female") {
    transform().setLocalPosition(seat->parentPosition);
    transform().setLocalScale(seat->parentScale);
  }
}

void WendlowCharacters::sitOnSwing(GameObject& swing) {
  if (!nearestSeat(swing)) return;
  // Tested before takeSeat(), so a character refused here leaves the swing as it was.
  if (!isChild() || gameObject().name.find("adult") != std::string::npos) return;
  takeSeat(swing);
  charparts::seat(gameObject());
  isSitting = true;
  showPose();
  transform().setParent(&swing.transform(), true);
  transform().setLocalPosition(kSwingSeat);
}

void WendlowCharacters::chairColliderOn() {
  charparts::guarded(gameObject(), "ChairColliderOn", [&] {
    // With no seat to leave, the pose and isSitting stay as they are.
    if (!leaveSeat()) return;
    isSitting = false;
    showPose();
  });
}

void WendlowCharacters::boatColliderOn() {
  engine::logDebug("Boat");
  charparts::guarded(gameObject(), "BoatColliderOn", [&] {
    if (!tempBoat || !carried()) return;
    engine::logDebug("Boat Not Null");
    charparts::collider(*tempBoat).setEnabled(true);
    // Clearing the boat makes repeated calls during the same carry do nothing.
    tempBoat.reset();
    charparts::body(gameObject()).setKinematic(false);
  });
}

void WendlowCharacters::afterSleepAwake() {
  charparts::guarded(gameObject(), "AfterSleepAwake", [&] {
    if (myBedPosition2) {
      Transform* bed = myBedPosition2->parent();
      // A single child means that just the marker is left, so nobody lies in the bed any more.
      // This relies on the character having been moved out of the bed beforehand.
      if (bed && bed->childCount() == 1) {
        charparts::collider(bed->gameObject()).setEnabled(true);
        isSleeping = false;
        openEyes();
      } else {
        engine::logDebug("other character selected");
      }
    }
    GameObject* showerPos = engine::world().find("ShowerPos");
    // Runs on every drop, whether or not this character was showering, so the place has to be
    // empty before the shower is opened again.
    if (showerPos && showerPos->transform().childCount() == 0 && showerPos->transform().parent())
      charparts::collider(showerPos->transform().parent()->gameObject()).setEnabled(true);
  });
}

void WendlowCharacters::pickableItemsActivated(GameObject* other) {
  charparts::guarded(gameObject(), "PickAbleItemsActivated", [&] {
    // Both checks come before any change, so a bad item leaves the hand as it was.
    if (!other) throw engine::MissingReference("no item to take");
    auto* look = other->getComponent<engine::Image>();
    if (!look) throw std::runtime_error("the item '" + other->path() + "' has no image");
    // oldSprite holds the new item's look, because the item's own image may be overwritten below.
    // Holding an apple and touching a cup, the cup object takes the apple's sprite and serves as
    // the model for the apple put back, while the hand shows the cup.
    oldSprite = look->sprite;
    if (itemPicker->enabled()) {
      oldItem = other;
      look->sprite = itemPicker->sprite;
      // Makes generatePrefabs() use pickItemScale, which still belongs to the item being put back.
      sendScale = true;
      generatePrefabs(other, &itemPicker->transform());
    }
    itemPicker->sprite = oldSprite;
    itemPicker->setNativeSize();
    itemPicker->setEnabled(true);
    showPose();
    // Has to come last: set earlier, it would give the returned item the new item's scale.
    pickItemScale = other->transform().localScale();
  });
}

GameObject* WendlowCharacters::generatePrefabs(GameObject* obj, Transform* pos) {
  if (!obj || !pos) throw engine::MissingReference("nothing to put back into the scene");
  if (!sendScale) return &itemspawner::halfSizeBeside(*obj, *pos);
  // The flag serves one call; a later call without it takes the half-size branch.
  sendScale = false;
  return &itemspawner::besideHand(*obj, *pos, pickItemScale);
}

// One sprite choice per pose change; the shirt keeps its look when sitting empty-handed.
void WendlowCharacters::showPose() {
  bool hold = holding();
  // Missing or disabled images are skipped, so a garment that is enabled later needs another call
  // to match the pose.
  if (pant && pant->enabled()) pant->sprite = isSitting ? sittingPant : normalPant;
  if (frog && frog->enabled())
    frog->sprite = isSitting ? (hold ? sittingFrogHolding : sittingFrog) : (hold ? normalFrogHolding : normalFrog);
  if (shirt && shirt->enabled() && (hold || !isSitting)) shirt->sprite = hold ? holdingShirts : normalShirts;
}

std::string WendlowCharacters::validate() const {
  if (isFemale && !frog) return "Female Frog Dress Image , Simple Sprites , Folding Sprites is Empty (Total 6 sprites)";
  return {};
}

void WendlowCharacters::reflect(engine::TypeInfo<WendlowCharacters>& t) {
  using W = WendlowCharacters;
  // The quoted names are independent of the C++ members, so renaming a member doesn't require
  // changing the name that content uses.
  t.field("shirt", &W::shirt)
      .field("pant", &W::pant)
      .field("frog", &W::frog)
      .field("eyes", bodyField<W>(&W::eyes))
      .field("itemPicker", &W::itemPicker)
      .field("isFemale", &W::isFemale)
      .field("isSitting", &W::isSitting)
      .field("normalShirts", &W::normalShirts)
      .field("holdingShirts", &W::holdingShirts)
      .field("normalPant", &W::normalPant)
      .field("sittingPant", &W::sittingPant)
      .field("normalFrog", &W::normalFrog)
      .field("normalFrogHolding", &W::normalFrogHolding)
      .field("sittingFrog", &W::sittingFrog)
      .field("sittingFrogHolding", &W::sittingFrogHolding)
      .field("inPanel", bodyField<W>(&W::inPanel))
      .field("isSleeping", bodyField<W>(&W::isSleeping))
      .field("myBedPosition2", &W::myBedPosition2)
      .field("yes", &W::yes)
      .method("OpenEyes", &W::openEyes)
      .method("CloseEyes", &W::closeEyes)
      .method("Init", &W::init)
      .method("ChairColliderOn", &W::chairColliderOn)
      .method("BoatColliderOn", &W::boatColliderOn)
      .method("AfterSleepAwake", &W::afterSleepAwake)
      .method("PickAbleItemsActivated", &W::pickableItemsActivated);
  reflectDressing(t);
}

TOVENDALE_COMPONENT(WendlowCharacters);
