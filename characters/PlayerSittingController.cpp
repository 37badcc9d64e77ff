/*
 * Seats, beds, held items and the panel for a character with two bodies, driven by trigger
 * contacts. A chair takes the character once it is let go, whereas a bed takes it while it is
 * still carried, and both only when they are the nearest seat. Sitting first raises the character
 * above the seat, then a table keyed by the seat's name may attach it and set its place. Seats and
 * beds can change scale or rotation, so leaving them restores what they changed.
 */
#include "characters/PlayerSittingController.h"

#include <string_view>

#include "characters/CharacterParts.h"
#include "characters/DragController.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec3;

namespace {

constexpr float kSeatLiftWorldUnits = 0.5f;
constexpr std::string_view kBedMarker = "Marker";

// KeepWorld attaches the sitter without moving it. The others attach it and then set its local
// position: At uses the row's, AtZeroRotation uses zero and clears the rotation, OnFirstChild
// attaches to the seat's first child, and OnSwing also sets the scale to one.
enum class SeatPlace { KeepWorld, At, AtZeroRotation, OnFirstChild, OnSwing };

struct SeatRow {
  std::string_view name;
  SeatPlace place;
  Vec3 local;
};

// How a seat holds its sitter, by the seat's name; any other seat leaves the sitter where
// it was raised to, with its parent.
constexpr SeatRow kSeats[] = {
    {"SeatCoverOff", SeatPlace::KeepWorld, {}},      {"Horse", SeatPlace::KeepWorld, {}},
    {"TubCollider", SeatPlace::At, {50, -50, 0}},    {"Chair5_BackLayer", SeatPlace::KeepWorld, {}},
    {"Chair6_BackLayer", SeatPlace::KeepWorld, {}},  {"Chair_Eating_Beach", SeatPlace::At, {0, -108, 0}},
    {"Plane", SeatPlace::OnFirstChild, {0, -40, 0}}, {"Swing1", SeatPlace::OnSwing, {0, -285, 0}},
    {"Swing2", SeatPlace::OnSwing, {0, -285, 0}},    {"CsaLeft", SeatPlace::AtZeroRotation, {}},
    {"CsaRight", SeatPlace::AtZeroRotation, {}},
};

}  // namespace

void PlayerSittingController::onTriggerEnter(engine::BoxCollider2D& other) {
  GameObject& go = other.gameObject();
  // An item is taken only while the character is at rest, but the panel and the bed need it to be
  // carried.
  if (go.tag == "PickAbleItems" && !carried() && !inPanel) {
    go.setActive(false);
    pickableItemsActivated(&go);
  }
  if (go.tag == "CharacterPanel" && carried() && !inPanel) enterPanel(go);
  if (go.tag == "Bed" && !inPanel && carried() && nearestSeat(go)) sleepIn(go);
}

// Undoes the lying pose once the character is carried off the bed: a marker may have turned and
// scaled it, so both are reset before the eyes open.
void PlayerSittingController::onTriggerExit(engine::BoxCollider2D& other) {
  if (other.gameObject().tag != "Bed" || inPanel || !carried()) return;
  isSleeping = false;
  transform().setLocalRotation(0);
  transform().setLocalScale(myLocalScale);
  openEyes();
}

void PlayerSittingController::onTriggerStay(engine::BoxCollider2D& other) {
  GameObject& go = other.gameObject();
  // Asked on every stay call, since the character is normally still carried when it first touches
  // the chair, and the nearest seat can change while it overlaps several.
  if (go.tag == "Chair" && !carried() && !inPanel && nearestSeat(go)) sitOn(go);
  // Carried over a bed and a seat at once, it sleeps once the finger is nearer the bed.
  if (go.tag == "Bed" && carried() && !inPanel && !isSleeping && nearestSeat(go)) sleepIn(go);
}

void PlayerSittingController::onCollisionEnter(engine::BoxCollider2D& other) {
  GameObject& go = other.gameObject();
  // The world position is kept, so the character then moves along with the water item from where
  // it touched it.
  if (go.tag == "WaterItems") transform().setParent(&go.transform(), true);
}

// The look comes straight from the item's own image, so no name table is needed. Both checks
// precede the first change, and a bad item leaves the hands as they were.
void PlayerSittingController::pickableItemsActivated(GameObject* other) {
  if (!other) throw engine::MissingReference("no item to hold");
  auto* look = other->getComponent<engine::Image>();
  if (!look) throw std::runtime_error("the item '" + other->path() + "' has no image");
  engine::logDebug("Other sprite Name" + look->sprite.name);
  sitPicker->sprite = look->sprite;
  standPicker->sprite = look->sprite;
  sitPicker->setEnabled(true);
  standPicker->setEnabled(true);
}

void PlayerSittingController::settleInPanel(Transform& panel) {
  // The row is the panel's second child, so the order of the panel's children matters.
  Transform& row = charparts::child(panel.gameObject(), 1).transform();
  transform().setParent(&row, true);
  charparts::settleInRow(transform(), row);
}

// Beds and mats are drawn lying flat, so a bed that holds a marker lays the sleeper along
// it in the marker's pose; a bed without one keeps the upright place of `myBedPosition`.
void PlayerSittingController::liePose(GameObject& bed) {
  engine::logDebug("Bed Collide");
  for (const Transform* c : bed.transform().children()) {
    if (c->gameObject().name != kBedMarker) continue;
    transform().setLocalPosition(c->localPosition());
    transform().setLocalRotation(c->localRotation());
    transform().setLocalScale(c->localScale());
    // The first marker found decides the pose.
    return;
  }
  // Scale is not touched here; only a marker brings its own.
  transform().setLocalPosition(myBedPosition);
  transform().setLocalRotation(0);
}

void PlayerSittingController::sitOn(GameObject& seat) {
  takeSeat(seat);
  charparts::seat(gameObject());
  charparts::showBody(gameObject(), true);
  // Children 0 and 1 are the standing and the sitting body; a body without a collider is passed
  // over.
  for (size_t i = 0; i < 2; ++i)
    if (auto* box = charparts::child(gameObject(), i).getComponent<engine::BoxCollider2D>()) box->setTrigger(false);
  Vec3 at = seat.transform().position();
  transform().setPosition({at.x, at.y + kSeatLiftWorldUnits, transform().position().z});
  // Comes last because KeepWorld preserves the raised position just set, while the other places
  // replace it with their own.
  placeOn(seat);
}

void PlayerSittingController::placeOn(GameObject& seat) {
  const SeatRow* row = nullptr;
  for (const SeatRow& r : kSeats)
    if (seat.name == r.name) row = &r;
  // A seat whose name is not in the table keeps the 0.5 lift and gives the sitter no new parent.
  if (!row) return;
  Transform& t = transform();
  switch (row->place) {
    case SeatPlace::KeepWorld: t.setParent(&seat.transform(), true); break;
    case SeatPlace::At:
      t.setParent(&seat.transform(), true);
      t.setLocalPosition(row->local);
      break;
    case SeatPlace::AtZeroRotation:
      t.setParent(&seat.transform(), true);
      t.setLocalPosition({0, 0, 0});
      t.setLocalRotation(0);
      break;
    case SeatPlace::OnFirstChild:
      // The offset is measured from the seat's first child, so "Plane" puts the sitter 40 below
      // that child's origin and needs the child to exist.
      t.setParent(&charparts::child(seat, 0).transform(), true);
      t.setLocalPosition(row->local);
      break;
    case SeatPlace::OnSwing:
      t.setParent(&seat.transform(), true);
      t.setLocalPosition(row->local);
      t.setLocalScale(Vec3::one());
      break;
  }
}

// Carried off a seat it also gets back its own size, which a swing had set to one.
void PlayerSittingController::chairColliderOn() {
  // In the panel the test stops before leaveSeat is called, and a false result from leaveSeat
  // means there is nothing to undo.
  if (inPanel || !leaveSeat()) return;
  charparts::showBody(gameObject(), false);
  transform().setLocalScale(myLocalScale);
}

void PlayerSittingController::reflect(engine::TypeInfo<PlayerSittingController>& t) {
  using P = PlayerSittingController;
  t.field("Eyes", bodyField<P>(&P::eyes))
      .field("SittingEyes", bodyField<P>(&P::sittingEyes))
      .field("SitPicker", &P::sitPicker)
      .field("StandPicker", &P::standPicker)
      .field("inPanel", bodyField<P>(&P::inPanel))
      .field("myBedPosition", &P::myBedPosition)
      .field("isSleeping", bodyField<P>(&P::isSleeping))
      .method("OpenEyes", &P::openEyes)
      .method("CloseEyes", &P::closeEyes)
      .method("PickAbleItemsActivated", &P::pickableItemsActivated)
      .method("ChairColliderOn", &P::chairColliderOn);
}

TOVENDALE_COMPONENT(PlayerSittingController);
