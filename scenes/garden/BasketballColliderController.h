// BasketballColliderController (content name "BasketBallColliderController") — the basketball hoop: a ball that enters
// is held in the hoop, which celebrates and plays its animation; the animation ends by calling enableBallCollider,
// which puts a fresh ball back at its spot on the lawn.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class BasketballColliderController : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> tempBall;   // run time: the ball in the hoop
  std::string name;                           // run time: that ball's name before it entered
  engine::Ref<engine::GameObject> generated;  // run time: the ball to copy

  // The celebration, 0.1 s after a ball went in: the sound and the hoop's animation.
  void delay();
  // Replaces the ball in the hoop by a fresh one at the ball's spot.
  void enableBallCollider();

  void onTriggerEnter(engine::BoxCollider2D& other) override;
  static void reflect(engine::TypeInfo<BasketballColliderController>& t);
};
