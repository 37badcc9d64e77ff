#include "scenes/garden/ToyTrain.h"

#include <cmath>

#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "scenes/shared/TrainColliderController.h"

namespace {
constexpr float kOnSpotUiUnits = 1;  // a slot puts a piece exactly; a hand never does
}  // namespace

// A piece a slot took is solid and exactly on one of the slots' spots, until it falls.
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

// On the train, a piece goes where the train goes and nothing pushes it off.
void ToyTrain::ride(engine::GameObject& piece) {
  piece.transform().setParent(&train->transform(), true);
  if (auto* body = piece.getComponent<engine::Rigidbody2D>()) {
    body->setGravityScale(0);
    body->setVelocity({0, 0});
    body->setKinematic(true);
  }
}

// Taken off the train by the finger, a piece is a loose thing again.
void ToyTrain::getOff(engine::GameObject& piece) {
  if (auto* body = piece.getComponent<engine::Rigidbody2D>()) body->setKinematic(false);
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
    auto* body = piece->getComponent<engine::Rigidbody2D>();
    if (!riding(*piece) && body && body->isKinematic()) getOff(*piece);
    if (!riding(*piece) && onSpot(*piece)) ride(*piece);
  }
  if (!train->enabled() && assembled()) train->setEnabled(true);
}

void ToyTrain::reflect(engine::TypeInfo<ToyTrain>& t) {
  t.field("pieces", &ToyTrain::pieces).field("slots", &ToyTrain::slots).field("train", &ToyTrain::train);
}

TOVENDALE_COMPONENT(ToyTrain);
