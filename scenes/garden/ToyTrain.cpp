#include "scenes/garden/ToyTrain.h"

#include <cmath>

#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "scenes/shared/TrainColliderController.h"

namespace {
constexpr float kOnSpotUiUnits = 1;  // a slot puts a piece exactly; a hand never does
}  // namespace

// A piece a slot has just taken is solid and exactly on one of the slots' spots.
bool ToyTrain::onSpot(const engine::GameObject& piece) const {
  auto* collider = piece.getComponent<engine::BoxCollider2D>();
  if (!collider || collider->isTrigger()) return false;
  engine::Vec3 at = piece.transform().localPosition();
  for (const auto& slot : slots) {
    auto* controller = slot ? slot->getComponent<TrainColliderController>() : nullptr;
    if (!controller) continue;
    for (engine::Vec2 spot : controller->positions)
      if (std::abs(at.x - spot.x) < kOnSpotUiUnits && std::abs(at.y - spot.y) < kOnSpotUiUnits) return true;
  }
  return false;
}

bool ToyTrain::riding(const engine::GameObject& piece) const {
  return train && piece.transform().parent() == &train->transform();
}

// On the train, a piece is part of it: it goes where the train goes, and neither a push nor a
// finger takes it off (the train waits where it stands until it is whole).
void ToyTrain::ride(engine::GameObject& piece) {
  piece.transform().setParent(&train->transform(), true);
  hold(piece);
}

// Through the body's own setters, so that the physics hears of it: a piece put back on the
// train as the child left it comes with the flags alone.
void ToyTrain::hold(engine::GameObject& piece) {
  if (auto* body = piece.getComponent<engine::Rigidbody2D>()) {
    body->setGravityScale(0);
    body->setVelocity({0, 0});
    body->setSimulated(false);
  }
  held_.emplace_back(&piece);
}

bool ToyTrain::held(const engine::GameObject& piece) const {
  for (const auto& h : held_)
    if (h.get() == &piece) return true;
  return false;
}

bool ToyTrain::assembled() const {
  for (const auto& piece : pieces)
    if (!piece || !riding(*piece)) return false;
  return !pieces.empty();
}

void ToyTrain::update() {
  if (!train) return;
  for (auto& piece : pieces) {
    if (!piece) continue;
    if (riding(*piece) && !held(*piece)) hold(*piece);
    else if (!riding(*piece) && onSpot(*piece)) ride(*piece);
  }
  if (!assembled()) return;
  // Switched on, the train starts itself; a train put back as it was left (which starts by
  // toggling) is set going again, so that it never waits off the screen.
  if (!train->enabled()) train->setEnabled(true);
  else if (!train->isStart) train->startTrain();
}

void ToyTrain::reflect(engine::TypeInfo<ToyTrain>& t) {
  t.field("pieces", &ToyTrain::pieces).field("slots", &ToyTrain::slots).field("train", &ToyTrain::train);
}

TOVENDALE_COMPONENT(ToyTrain);
