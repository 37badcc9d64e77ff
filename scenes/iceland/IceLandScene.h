// IceLandScene — the ice land: penguins that a tap sets waddling or stops, and a girl whose
// walk a tap switches on and off.
#pragma once

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class IceLandScene : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Animation>> anim;  // the penguins, by index
  engine::Ref<engine::Animator> girl;                // her object also walks (GirlCharacterMove)

  void awake() override;
  // Starts or stops penguin `ind`; either way counts towards "penguin".
  void playAnimation(int ind);
  void girlClicked();

  static void reflect(engine::TypeInfo<IceLandScene>& t);
};
