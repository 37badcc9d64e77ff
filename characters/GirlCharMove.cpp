/*
 * Walks an object between two local x positions, using the sign of its x scale as the facing:
 * positive goes left, negative goes right. Each update takes a step or, at an end, flips the scale
 * and swaps left and right. The right end also stops the walk until movingStart is called again.
 * tempScale is the x scale that writeScale applies, so it is negated before each write.
 */
#include "characters/GirlCharMove.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

void GirlCharMove::start() {
  // Negating 0 would give no facing to turn to, so the object's own x scale takes its place.
  if (tempScale == 0) tempScale = transform().localScale().x;
}

void GirlCharMove::writeScale() {
  engine::Vec3 s = transform().localScale();
  transform().setLocalScale({tempScale, s.y, s.z});
}

void GirlCharMove::update() {
  if (!isStart) return;
  float step = movingSpeed * engine::world().time().deltaTime;
  engine::Transform& t = transform();
  if (left) {
    engine::Vec3 p = t.localPosition();
    // The end is tested before the step, so a step may pass it: with leftXPos -100, an x of -98
    // and a step of 5 give -103, and the next update turns.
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
  if (right) {
    engine::Vec3 p = t.localPosition();
    if (t.localScale().x < 0 && p.x < rightXPos) {
      t.setLocalPosition({p.x + step, p.y, p.z});
    } else {
      // Clears isStart, so the turn below is finished in this update but the walk left waits for
      // movingStart.
      pickIce();
      left = true;
      right = false;
      tempScale = -tempScale;
      writeScale();
    }
  }
}

void GirlCharMove::movingStart() { isStart = true; }

void GirlCharMove::pickIce() {
  isStart = false;
  if (auto* animator = gameObject().getComponent<engine::Animator>()) animator->setTrigger("PickIce");
}

void GirlCharMove::pickIce2() { toolice->shown = true; }

void GirlCharMove::toolIceImageOff() { toolice->shown = false; }

void GirlCharMove::changeDirection() {
  bool wasLeft = left;
  left = !left;
  right = wasLeft;
  tempScale = -tempScale;
  writeScale();
}

void GirlCharMove::reflect(engine::TypeInfo<GirlCharMove>& t) {
  using G = GirlCharMove;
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

TOVENDALE_COMPONENT(GirlCharMove);
