#include "scenes/shared/MoveLeftRight.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace {
constexpr float kBoost = 200;  // local units per second
constexpr float kBoostSeconds = 5;
constexpr float kHornSeconds = 5;
constexpr float kPatrolTyreDegrees = 5;
}  // namespace

void MoveLeftRight::awake() {
  // The town map is alive by itself; elsewhere a patroller waits for a tap.
  if (engine::world().sceneName() == "2.Selection") StartCar();
  _clickedSpeed = MovingSpeed;
}

void MoveLeftRight::StartCar() {
  isStart = !isStart;
  if (!Smoke) return;
  if (isStart) Smoke->play();
  else Smoke->stop();
}

void MoveLeftRight::update() {
  if (!isStart) return;
  for (auto* tyre : {tyre1.get(), tyre2.get()}) {
    if (tyre) tyre->transform().setLocalRotation(tyre->transform().localRotation() + kPatrolTyreDegrees);
  }
  engine::Transform& t = transform();
  float step = MovingSpeed * engine::world().time().deltaTime;
  if (left) {
    engine::Vec3 p = t.localPosition();
    if (t.localScale().x > 0 && p.x > Left_X_Pos) t.setLocalPosition({p.x - step, p.y, p.z});
    else turn(false);
  }
  // Checked after the left step on purpose: a turn towards the right moves in the same frame.
  if (right) {
    engine::Vec3 p = t.localPosition();
    if (t.localScale().x < 0 && p.x < Right_X_Pos) t.setLocalPosition({p.x + step, p.y, p.z});
    else turn(true);
  }
}

void MoveLeftRight::turn(bool towardsLeft) {
  left = towardsLeft;
  right = !towardsLeft;
  tempScale = -tempScale;
  engine::Vec3 s = transform().localScale();
  transform().setLocalScale({tempScale, s.y, s.z});
}

void MoveLeftRight::PlayCarHorn() {
  bool wasSounding = playhorn;
  playhorn = !playhorn;
  if (wasSounding) {
    cancelInvoke(&MoveLeftRight::PlayCarHorn);
    carHorn->stop();
    return;
  }
  carHorn->play();
  invoke(&MoveLeftRight::PlayCarHorn, kHornSeconds);
}

void MoveLeftRight::PlayCrabSound() {
  bool wasSounding = playhorn;
  playhorn = !playhorn;
  if (wasSounding) carHorn->stop();
  else carHorn->play();
}

void MoveLeftRight::AquraimClicked() {
  MovingSpeed = _clickedSpeed + kBoost;
  cancelInvoke(&MoveLeftRight::SetDefaultValue);
  invoke(&MoveLeftRight::SetDefaultValue, kBoostSeconds);
}

void MoveLeftRight::SetDefaultValue() { MovingSpeed = _clickedSpeed; }

void MoveLeftRight::ChangeDirection() {
  tempScale = -tempScale;
  bool wasLeft = left;
  right = wasLeft;
  left = !wasLeft;
  transform().setLocalScale({tempScale, transform().localScale().y, 0});
}

void MoveLeftRight::reflect(engine::TypeInfo<MoveLeftRight>& t) {
  using M = MoveLeftRight;
  t.field("Left_X_Pos", &M::Left_X_Pos)
      .field("Right_X_Pos", &M::Right_X_Pos)
      .field("tempScale", &M::tempScale)
      .field("MovingSpeed", &M::MovingSpeed)
      .field("tyre1", &M::tyre1)
      .field("tyre2", &M::tyre2)
      .field("Smoke", &M::Smoke)
      .field("left", &M::left)
      .field("right", &M::right)
      .field("isStart", &M::isStart)
      .field("carHorn", &M::carHorn)
      .method("StartCar", &M::StartCar)
      .method("PlayCarHorn", &M::PlayCarHorn)
      .method("PlayCrabSound", &M::PlayCrabSound)
      .method("AquraimClicked", &M::AquraimClicked)
      .method("SetDefaultValue", &M::SetDefaultValue)
      .method("ChangeDirection", &M::ChangeDirection);
}

TOVENDALE_COMPONENT(MoveLeftRight);
