// SlideController — a slide ("Slide", the big one, or "SmallSlide"): a toy that enters is
// held on it and slides down in the slide's animation, which ends by calling
// enableBallCollider to put the toy back at the slide's foot; an animated character that
// enters slides down laughing in its own animator. One of the family let go on the slide's
// top rides down it laughing and is let go at its foot, ready to be carried again.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"

class WendlowCharacters;

class SlideController : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> tempBall;   // run time: the toy on the slide
  std::string name;                           // run time: its name before it entered
  engine::Ref<engine::GameObject> generated;  // run time: the toy to copy

  // A family rider's way down, local to the slide: from the top to the foot, uiUnits.
  engine::Vec3 rideTop;
  engine::Vec3 rideFoot;
  float rideSeconds = 1.2f;
  float rideLeanDegrees = -30;  // leaning back (clockwise) on the way down

  // Starts the slide's animation (0.1 s after a toy arrived).
  void delay();
  // Replaces the toy on the slide by a fresh one at the slide's foot.
  void enableBallCollider();

  void onTriggerEnter(engine::BoxCollider2D& other) override;
  void onTriggerStay(engine::BoxCollider2D& other) override;
  static void reflect(engine::TypeInfo<SlideController>& t);

 private:
  void holdToy(engine::GameObject& toy, engine::BoxCollider2D& collider);
  void slideCharacter(engine::GameObject& character);
  bool riding(const engine::GameObject& character) const;
  void startRide(WendlowCharacters& rider);
  engine::Routine<> ride(engine::Ref<engine::GameObject> rider);
  static void standAtFoot(engine::GameObject& rider);

  std::vector<engine::Ref<engine::GameObject>> riders_;
};
