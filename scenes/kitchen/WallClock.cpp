/*
 * Toggles the clock on a tap and turns its hands while it runs. StartClock flips isStart and
 * starts or stops the sounds to match, and update reads that flag to decide whether to move the
 * hands. A tap adds achievement progress whether it starts or stops the clock.
 */
#include "scenes/kitchen/WallClock.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "rewards/AchievementUpdater.h"
#include "scenes/shared/HouseholdProps.h"

namespace {
// At 5 degrees a frame the minute hand needs 72 frames for a full turn; the hour hand at 2 degrees
// needs 180.
constexpr float kMinuteDegreesPerFrame = -5;
constexpr float kHourDegreesPerFrame = -2;
constexpr float kClockProgress = 50;

void turnHand(engine::GameObject& hand, float degrees) {
  hand.transform().setLocalRotation(hand.transform().localRotation() + degrees);
}
}  // namespace

void WallClock::StartClock() {
  AchievementUpdater::addProgress("clock", kClockProgress);
  bool wasRunning = isStart;
  isStart = !isStart;
  auto& tick = household::required<engine::AudioSource>(gameObject(), "audio source");
  if (wasRunning) {
    if (bell) bell->stop();
    tick.stop();
    return;
  }
  if (bell) bell->play();
  tick.play();
}

void WallClock::update() {
  if (!isStart) return;
  turnHand(*Mint, kMinuteDegreesPerFrame);
  turnHand(*Hour, kHourDegreesPerFrame);
}

void WallClock::reflect(engine::TypeInfo<WallClock>& t) {
  t.field("Mint", &WallClock::Mint)
      .field("Hour", &WallClock::Hour)
      .field("isStart", &WallClock::isStart)
      .field("bell", &WallClock::bell)
      .method("StartClock", &WallClock::StartClock);
}

TOVENDALE_COMPONENT(WallClock);
