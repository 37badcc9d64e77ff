/*
 * Walks a character between two local x positions, with the sign of its x scale as the way it
 * faces. While isStart is set, update moves it one step per frame in the direction of the left or
 * right flag, and at a turning point it swaps the flags and mirrors the scale. The turn at the
 * right end also ends the walk through PickIce, so MovingStart is needed for the next round.
 */
#include "characters/GirlCharMove.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

void GirlCharMove::start() {
  // Turns only flip the sign of tempScale, so a zero left here would give the character no width
  // at its first turn.
  if (tempScale == 0) tempScale = transform().localScale().x;
}

void GirlCharMove::writeScale() {
  engine::Vec3 s = transform().localScale();
  transform().setLocalScale({tempScale, s.y, s.z});
}

void GirlCharMove::update() {
  if (!isStart) return;
  float step = MovingSpeed * engine::world().time().deltaTime;
  engine::Transform& t = transform();
  if (left) {
    engine::Vec3 p = t.localPosition();
    if (t.localScale().x > 0 && p.x > Left_X_Pos) {
      t.setLocalPosition({p.x - step, p.y, p.z});
    } else {
      left = false;
      right = true;
      tempScale = -tempScale;
      writeScale();
      if (toolice) toolice->shown = false;
    }
  }
  // Not an else of the left branch: after a turn at the left end the first step right can follow
  // in the same frame.
  if (right) {
    engine::Vec3 p = t.localPosition();
    if (t.localScale().x < 0 && p.x < Right_X_Pos) {
      t.setLocalPosition({p.x + step, p.y, p.z});
    } else {
      PickIce();
      left = true;
      right = false;
      tempScale = -tempScale;
      writeScale();
    }
  }
}

void GirlCharMove::MovingStart() { isStart = true; }

void GirlCharMove::PickIce() {
  isStart = false;
  if (auto* animator = gameObject().getComponent<engine::Animator>()) animator->setTrigger("PickIce");
}

void GirlCharMove::PickIce2() { toolice->shown = true; }

void GirlCharMove::ToolIceImageOff() { toolice->shown = false; }

void GirlCharMove::ChangeDirection() {
  bool wasLeft = left;
  left = !left;
  right = wasLeft;
  tempScale = -tempScale;
  writeScale();
}

void GirlCharMove::reflect(engine::TypeInfo<GirlCharMove>& t) {
  using G = GirlCharMove;
  t.field("Left_X_Pos", &G::Left_X_Pos)
      .field("Right_X_Pos", &G::Right_X_Pos)
      .field("tempScale", &G::tempScale)
      .field("MovingSpeed", &G::MovingSpeed)
      .field("left", &G::left)
      .field("right", &G::right)
      .field("isStart", &G::isStart)
      .field("toolice", &G::toolice)
      .method("MovingStart", &G::MovingStart)
      .method("PickIce", &G::PickIce)
      .method("PickIce2", &G::PickIce2)
      .method("ToolIceImageOff", &G::ToolIceImageOff)
      .method("ChangeDirection", &G::ChangeDirection);
}

TOVENDALE_COMPONENT(GirlCharMove);
