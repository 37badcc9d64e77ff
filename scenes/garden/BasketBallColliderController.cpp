#include "scenes/garden/BasketBallColliderController.h"

#include "characters/DragAndDropPelmo.h"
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
  TempBall = &ball;
  Name = ball.name;
  other.setEnabled(false);
  ball.name = "BasketBall";
  ball.transform().setParent(&transform(), true);
  ball.transform().setSiblingIndex(1);
  invoke(&BasketBallColliderController::Dealy, kCelebrationDelaySeconds);
}

void BasketBallColliderController::Dealy() {
  SoundManager::current()->PlayObjectsSounds(kCelebrationSound);
  engine::Animation* animation = gameObject().getComponent<engine::Animation>();
  if (!animation) throw engine::MissingReference("the hoop '" + gameObject().path() + "' has no Animation");
  animation->play();
}

void BasketBallColliderController::EnableBallCollider() {
  Generated = TempBall;
  engine::GameObject& ball = *Generated;
  engine::destroy(&ball);
  ball.name = Name;
  engine::GameObject& fresh = prop::copyIntoItemParent(ball);
  fresh.transform().setLocalPosition(kBallSpot);
}

void BasketBallColliderController::reflect(engine::TypeInfo<BasketBallColliderController>& t) {
  using B = BasketBallColliderController;
  t.field("TempBall", &B::TempBall)
      .field("Name", &B::Name)
      .field("Generated", &B::Generated)
      .method("Dealy", &B::Dealy)
      .method("EnableBallCollider", &B::EnableBallCollider);
}

TOVENDALE_COMPONENT(BasketBallColliderController);
