/*
 * Holds a ball that enters the hoop, starts a short celebration and afterwards replaces the ball.
 * Entry stores the ball in tempBall and its name in name, then books delay for the sound and the
 * animation. enableBallCollider reads both fields, so it may only run after a ball has gone in.
 */
#include "scenes/garden/BasketballColliderController.h"

#include "characters/DragController.h"
#include "engine/anim/Animation.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "play/SoundManager.h"
#include "scenes/shared/PropHold.h"

namespace {

constexpr int kCelebrationSound = 33;
constexpr float kCelebrationDelaySeconds = 0.1f;
constexpr engine::Vec3 kBallSpot{-247.0988f, 40.54549f, 0};  // local to the item container, uiUnits

}  // namespace

void BasketballColliderController::onTriggerEnter(engine::BoxCollider2D& other) {
  engine::GameObject& ball = other.gameObject();
  if (ball.tag != "Ball") return;
  // Other objects have been turned away by tag at this point, so only a ball is stopped, renamed
  // and moved under the hoop.
  prop::holdStill(ball);
  tempBall = &ball;
  // Has to come before the ball is renamed, as this is the only record of its former name.
  name = ball.name;
  other.setEnabled(false);
  ball.name = "BasketBall";
  ball.transform().setParent(&transform(), true);
  ball.transform().setSiblingIndex(1);
  invoke(&BasketballColliderController::delay, kCelebrationDelaySeconds);
}

void BasketballColliderController::delay() {
  SoundManager::current()->playObjectsSounds(kCelebrationSound);
  engine::Animation* animation = gameObject().getComponent<engine::Animation>();
  // Thrown after the sound has started, so a hoop without an Animation is still heard.
  if (!animation) throw engine::MissingReference("the hoop '" + gameObject().path() + "' has no Animation");
  animation->play();
}

void BasketballColliderController::enableBallCollider() {
  generated = tempBall;
  engine::GameObject& ball = *generated;
  engine::destroy(&ball);
  // Restores the stored name before copying, so the copy is not made from a ball still named
  // "BasketBall".
  ball.name = name;
  engine::GameObject& fresh = prop::copyIntoItemParent(ball);
  fresh.transform().setLocalPosition(kBallSpot);
}

void BasketballColliderController::reflect(engine::TypeInfo<BasketballColliderController>& t) {
  using B = BasketballColliderController;
  t.field("TempBall", &B::tempBall)
      .field("Name", &B::name)
      .field("Generated", &B::generated)
      .method("Dealy", &B::delay)
      .method("EnableBallCollider", &B::enableBallCollider);
}

TOVENDALE_COMPONENT_NAMED(BasketballColliderController, "BasketBallColliderController");
