/*
 * Patrols an object between leftXPos and rightXPos while isStart is set. update turns the tyres,
 * steps in the direction given by left or right, and calls turn at a limit to swap the direction
 * and mirror the picture. The tap methods change the state that update reads: startCar flips
 * isStart, changeDirection reverses at once and aquariumClicked raises movingSpeed for a while.
 * The horn methods share carHorn and the playhorn flag and leave the motion alone.
 */
#include "scenes/shared/MoveLeftRight.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "play/MotionSettings.h"

namespace {
constexpr float kBoost = 200;  // local units per second
constexpr float kBoostSeconds = 5;
constexpr float kHornSeconds = 5;
constexpr float kPatrolTyreDegrees = 5;
}  // namespace

void MoveLeftRight::awake() {
  // The town map is alive by itself; elsewhere a patroller waits for a tap.
  if (engine::world().sceneName() == "2.Selection") startCar();
  normalSpeed = movingSpeed;
}

void MoveLeftRight::startCar() {
  isStart = !isStart;
  if (!smoke) return;
  if (isStart) smoke->play();
  else smoke->stop();
}

void MoveLeftRight::update() {
  if (!isStart) return;
  const float tyreTurn = MotionSettings::turnStep(kPatrolTyreDegrees);
  for (auto* tyre : {tyre1.get(), tyre2.get()}) {
    if (tyre) tyre->transform().setLocalRotation(tyre->transform().localRotation() + tyreTurn);
  }
  engine::Transform& t = transform();
  float step = movingSpeed * engine::world().time().deltaTime;
  if (left) {
    engine::Vec3 p = t.localPosition();
    // A positive x scale faces left. The limit is tested before the step, so the object may pass
    // leftXPos by up to one step and turns on the next frame.
    if (t.localScale().x > 0 && p.x > leftXPos) t.setLocalPosition({p.x - step, p.y, p.z});
    else turn(false);
  }
  // Checked after the left step on purpose: a turn towards the right moves in the same frame.
  if (right) {
    engine::Vec3 p = t.localPosition();
    if (t.localScale().x < 0 && p.x < rightXPos) t.setLocalPosition({p.x + step, p.y, p.z});
    else turn(true);
  }
}

void MoveLeftRight::turn(bool towardsLeft) {
  left = towardsLeft;
  right = !towardsLeft;
  // tempScale must start equal to the x scale. With the opposite sign the flip would leave the
  // facing as it was, the checks in update would fail again, and the object would turn on the spot
  // without moving.
  tempScale = -tempScale;
  engine::Vec3 s = transform().localScale();
  transform().setLocalScale({tempScale, s.y, s.z});
}

void MoveLeftRight::playCarHorn() {
  bool wasSounding = playhorn;
  playhorn = !playhorn;
  if (wasSounding) {
    // This method is also the timer's own target: a tap that stops the horn early must drop the
    // pending call, or it would start the horn again.
    cancelInvoke(&MoveLeftRight::playCarHorn);
    carHorn->stop();
    return;
  }
  carHorn->play();
  invoke(&MoveLeftRight::playCarHorn, kHornSeconds);
}

void MoveLeftRight::playCrabSound() {
  bool wasSounding = playhorn;
  playhorn = !playhorn;
  if (wasSounding) carHorn->stop();
  else carHorn->play();
}

void MoveLeftRight::aquariumClicked() {
  // Built on normalSpeed, so repeated taps do not add up: from 100 the boost gives 300 each time.
  // Cancelling the old timer makes the 5 s count from the last tap.
  movingSpeed = normalSpeed + kBoost;
  cancelInvoke(&MoveLeftRight::setDefaultValue);
  invoke(&MoveLeftRight::setDefaultValue, kBoostSeconds);
}

void MoveLeftRight::setDefaultValue() { movingSpeed = normalSpeed; }

void MoveLeftRight::changeDirection() {
  tempScale = -tempScale;
  bool wasLeft = left;
  right = wasLeft;
  left = !wasLeft;
  transform().setLocalScale({tempScale, transform().localScale().y, 0});
}

void MoveLeftRight::reflect(engine::TypeInfo<MoveLeftRight>& t) {
  using M = MoveLeftRight;
  t.field("Left_X_Pos", &M::leftXPos)
      .field("Right_X_Pos", &M::rightXPos)
      .field("tempScale", &M::tempScale)
      .field("MovingSpeed", &M::movingSpeed)
      .field("tyre1", &M::tyre1)
      .field("tyre2", &M::tyre2)
      .field("Smoke", &M::smoke)
      .field("left", &M::left)
      .field("right", &M::right)
      .field("isStart", &M::isStart)
      .field("carHorn", &M::carHorn)
      .method("StartCar", &M::startCar)
      .method("PlayCarHorn", &M::playCarHorn)
      .method("PlayCrabSound", &M::playCrabSound)
      .method("AquraimClicked", &M::aquariumClicked)
      .method("SetDefaultValue", &M::setDefaultValue)
      .method("ChangeDirection", &M::changeDirection);
}

TOVENDALE_COMPONENT(MoveLeftRight);
