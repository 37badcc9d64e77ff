/*
 * Moves a train towards smaller x and wraps it round, with IsStart as the single switch that
 * StartTrain flips and update obeys.
 */
#include "scenes/townmap/Train.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "play/SoundManager.h"

namespace {
constexpr int kTrainHorn = 27;
constexpr float kTrainTyreDegrees = 5;
}  // namespace

// This goes through the same flip as a tap: a train loaded with IsStart false sounds the horn and
// sets off, one loaded with true is stopped.
void Train::start() { StartTrain(); }

void Train::StartTrain() {
  SoundManager::current()->PlayObjectsSounds(kTrainHorn);
  IsStart = !IsStart;
  // A train without a running sound of its own still runs.
  auto* running = gameObject().getComponent<engine::AudioSource>();
  if (!running) return;
  if (IsStart) running->play();
  else running->stop();
}

void Train::update() {
  if (!IsStart) return;
  for (auto& tyre : Tyres) {
    engine::Transform& t = tyre->transform();
    // The wheels turn a fixed 5 degrees per update, independent of Speed.
    t.setLocalRotation(t.localRotation() + kTrainTyreDegrees);
  }
  engine::Vec3 p = transform().localPosition();
  // The limit is tested before the step. With an end of -500, Speed 100 and a 0.02 s frame, -499
  // becomes -501, and the next update puts the train at StartPosition.
  p.x = p.x > EndingPosition ? p.x - Speed * engine::world().time().deltaTime : StartPosition;
  transform().setLocalPosition({p.x, p.y, 0});
}

void Train::reflect(engine::TypeInfo<Train>& t) {
  t.field("StartPosition", &Train::StartPosition)
      .field("EndingPosition", &Train::EndingPosition)
      .field("Speed", &Train::Speed)
      .field("Tyres", &Train::Tyres)
      .field("IsStart", &Train::IsStart)
      .method("StartTrain", &Train::StartTrain);
}

TOVENDALE_COMPONENT(Train);
