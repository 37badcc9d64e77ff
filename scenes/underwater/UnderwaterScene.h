// UnderwaterScene — the sea floor: a fat fish that puffs up when tapped and shrinks back
// five seconds later, and (its base's `jewleryParticles`) the glitter effects that the shell
// and the treasure boxes start.
#pragma once

#include <vector>

#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "scenes/shared/JewelryGlitterSource.h"

class UnderwaterScene : public JewelryGlitterSource {
 public:
  std::vector<engine::Sprite> fishFat;  // from fullest (first) to normal (last)
  engine::Ref<engine::Image> fatFish;   // its button calls fishFatClicked

  void fishFatClicked();

  static void reflect(engine::TypeInfo<UnderwaterScene>& t);

 private:
  engine::Routine<> puff();
};
