// UnderwaterScene — the sea floor: a fat fish that puffs up when tapped and shrinks back
// five seconds later, and the glitter effects that the shell and the treasure boxes start.
#pragma once

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class UnderwaterScene : public engine::Behaviour {
 public:
  std::vector<engine::Sprite> fishFat;  // from fullest (first) to normal (last)
  engine::Ref<engine::Image> fatFish;   // its button calls FishFatClicked
  std::vector<engine::Ref<engine::ParticleSystem>> jewleryParticles;

  void FishFatClicked();

  static void reflect(engine::TypeInfo<UnderwaterScene>& t);

 private:
  engine::Routine<> Puff();
};
