/*
 * Moves the train a little each frame while isStart holds, turning its tyres, and wraps it round
 * at the end. startTrain flips that flag and matches the running sound to it. start calls it too,
 * so the horn sounds and the flag flips once as the component starts.
 */
#include "scenes/shared/Train.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "play/MotionSettings.h"
#include "play/SoundManager.h"

namespace {
constexpr int kTrainHorn = 27;
constexpr float kTrainTyreDegrees = 5;
}  // namespace

void Train::start() { startTrain(); }

void Train::startTrain() {
  SoundManager::current()->playObjectsSounds(kTrainHorn);
  isStart = !isStart;
  // A train without a running sound of its own still runs.
  auto* running = gameObject().getComponent<engine::AudioSource>();
  if (!running) return;
  if (isStart) running->play();
  else running->stop();
}

void Train::update() {
  if (!isStart) return;
  const float turn = MotionSettings::turnStep(kTrainTyreDegrees);
  for (auto& tyre : tyres) {
    engine::Transform& t = tyre->transform();
    t.setLocalRotation(t.localRotation() + turn);
  }
  engine::Vec3 p = transform().localPosition();
  // With start 900, end -900 and speed 100, a 0.02 s frame moves it 2 units; once it is at or
  // below -900, the next frame puts it at 900. An endingPosition that is not below startPosition
  // would pin it at the start.
  p.x = p.x > endingPosition ? p.x - speed * engine::world().time().deltaTime : startPosition;
  transform().setLocalPosition({p.x, p.y, 0});
}

void Train::reflect(engine::TypeInfo<Train>& t) {
  t.field("StartPosition", &Train::startPosition)
      .field("EndingPosition", &Train::endingPosition)
      .field("Speed", &Train::speed)
      .field("Tyres", &Train::tyres)
      .field("IsStart", &Train::isStart)
      .method("StartTrain", &Train::startTrain);
}

TOVENDALE_COMPONENT(Train);
