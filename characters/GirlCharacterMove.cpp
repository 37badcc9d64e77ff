/*
 * Drives a character's walk from one end to the other and back, with left and right as the current
 * leg and the sign of the x scale as a second condition on it. A leg ends when the position
 * reaches its limit or the scale faces the wrong way. The turn at the left end goes straight on,
 * while the one at the right end stops in pickIce. From there only movingStart sets isStart again
 * within this class.
 */
#include "characters/GirlCharacterMove.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

void GirlCharacterMove::start() {
  if (tempScale == 0) tempScale = transform().localScale().x;
}

void GirlCharacterMove::writeScale() {
  engine::Vec3 s = transform().localScale();
  transform().setLocalScale({tempScale, s.y, s.z});
}

void GirlCharacterMove::update() {
  if (!isStart) return;
  // Scaled by the frame time, so the speed does not depend on the frame rate: 300 units per second
  // over 0.02 s is a step of 6.
  float step = movingSpeed * engine::world().time().deltaTime;
  engine::Transform& t = transform();
  if (left) {
    engine::Vec3 p = t.localPosition();
    if (t.localScale().x > 0 && p.x > leftXPos) {
      t.setLocalPosition({p.x - step, p.y, p.z});
    } else {
      left = false;
      right = true;
      tempScale = -tempScale;
      writeScale();
      if (toolice) toolice->shown = false;
    }
  }
  // Tested after the left leg rather than as its alternative, so a turn at the left end can
  // already take its first step right in the same update.
  if (right) {
    engine::Vec3 p = t.localPosition();
    if (t.localScale().x < 0 && p.x < rightXPos) {
      t.setLocalPosition({p.x + step, p.y, p.z});
    } else {
      pickIce();
      left = true;
      right = false;
      tempScale = -tempScale;
      writeScale();
    }
  }
}

void GirlCharacterMove::movingStart() { isStart = true; }

void GirlCharacterMove::pickIce() {
  isStart = false;
  if (auto* animator = gameObject().getComponent<engine::Animator>()) animator->setTrigger("PickIce");
}

void GirlCharacterMove::pickIce2() { toolice->shown = true; }

void GirlCharacterMove::toolIceImageOff() { toolice->shown = false; }

void GirlCharacterMove::changeDirection() {
  bool wasLeft = left;
  // Taking right from the old left leaves the two flags opposite, even if both were equal before.
  left = !left;
  right = wasLeft;
  tempScale = -tempScale;
  writeScale();
}

void GirlCharacterMove::reflect(engine::TypeInfo<GirlCharacterMove>& t) {
  using G = GirlCharacterMove;
  t.field("Left_X_Pos", &G::leftXPos)
      .field("Right_X_Pos", &G::rightXPos)
      .field("tempScale", &G::tempScale)
      .field("MovingSpeed", &G::movingSpeed)
      .field("left", &G::left)
      .field("right", &G::right)
      .field("isStart", &G::isStart)
      .field("toolice", &G::toolice)
      .method("MovingStart", &G::movingStart)
      .method("PickIce", &G::pickIce)
      .method("PickIce2", &G::pickIce2)
      .method("ToolIceImageOff", &G::toolIceImageOff)
      .method("ChangeDirection", &G::changeDirection);
}

TOVENDALE_COMPONENT_NAMED(GirlCharacterMove, "GirlCharMove");
