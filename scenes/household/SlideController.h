// SlideController — a slide ("Slide", the big one, or "SmallSlide"): a toy that enters is
// held on it and slides down in the slide's animation, which ends by calling
// EnableBallCollider to put the toy back at the slide's foot; an animated character that
// enters slides down laughing in its own animator.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class SlideController : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> TempBall;   // run time: the toy on the slide
  std::string Name;                           // run time: its name before it entered
  engine::Ref<engine::GameObject> Generated;  // run time: the toy to copy

  // Starts the slide's animation (0.1 s after a toy arrived).
  void Dealy();
  // Replaces the toy on the slide by a fresh one at the slide's foot.
  void EnableBallCollider();

  void onTriggerEnter(engine::BoxCollider2D& other) override;
  static void reflect(engine::TypeInfo<SlideController>& t);

 private:
  void holdToy(engine::GameObject& toy, engine::BoxCollider2D& collider);
  void slideCharacter(engine::GameObject& character);
};
