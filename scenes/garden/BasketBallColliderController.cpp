/*
 * Catches a ball in the hoop, celebrates, and later swaps the ball for a fresh one. onTriggerEnter
 * records the ball and its name and books delay, which plays the sound and the hoop's animation.
 * enableBallCollider works from that record, so a ball must have entered before it is called.
 */
#include "scenes/garden/BasketBallColliderController.h"

#include "characters/DragController.h"
#include "engine/anim/Animation.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "scenes/shared/PropHold.h"
#include "play/SoundManager.h"

namespace {

constexpr int kCelebrationSound = 33;
constexpr float kCelebrationDelaySeconds = 0.1f;
constexpr engine::Vec3 kBallSpot{-247.0988f, 40.54549f, 0};  // local to the item container, uiUnits

}  // namespace

void BasketBallColliderController::onTriggerEnter(engine::BoxCollider2D& other) {
  engine::GameObject& ball = other.gameObject();
  if (ball.tag != "Ball") return;
  prop::holdStill(ball);
  tempBall = &ball;
  // Kept before the rename below, so that enableBallCollider can give the old name back.
  name = ball.name;
  // With its area off, the held ball does not set off the hoop again.
  other.setEnabled(false);
  ball.name = "BasketBall";
  ball.transform().setParent(&transform(), true);
  ball.transform().setSiblingIndex(1);
  invoke(&BasketBallColliderController::delay, kCelebrationDelaySeconds);
}

void BasketBallColliderController::delay() {
  SoundManager::current()->playObjectsSounds(kCelebrationSound);
  engine::Animation* animation = gameObject().getComponent<engine::Animation>();
  if (!animation) throw engine::MissingReference("the hoop '" + gameObject().path() + "' has no Animation");
  animation->play();
}

void BasketBallColliderController::enableBallCollider() {
  generated = tempBall;
  engine::GameObject& ball = *generated;
  engine::destroy(&ball);
  // The fresh ball is copied from this one, so the name goes back first; otherwise the copy would
  // be made from a ball called "BasketBall".
  ball.name = name;
  engine::GameObject& fresh = prop::copyIntoItemParent(ball);
  fresh.transform().setLocalPosition(kBallSpot);
}

void BasketBallColliderController::reflect(engine::TypeInfo<BasketBallColliderController>& t) {
  using B = BasketBallColliderController;
  t.field("TempBall", &B::tempBall)
      .field("Name", &B::name)
      .field("Generated", &B::generated)
      .method("Dealy", &B::delay)
      .method("EnableBallCollider", &B::enableBallCollider);
}

TOVENDALE_COMPONENT(BasketBallColliderController);
