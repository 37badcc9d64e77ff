// FishingScene — the fishing lake: a bird and a campfire animated frame by frame without
// end, and a fishing line that a tap lets out to a random length or reels in. When the line
// has run out, something bites: mostly a fish, now and then rubbish.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class FishingScene : public engine::Behaviour {
 public:
  using Sprites = std::vector<engine::Sprite>;

  engine::Ref<engine::Image> bird;
  Sprites birdAnim;
  engine::Ref<engine::Image> fire;
  Sprites fireAnim;
  engine::Ref<engine::GameObject> fishingString;  // its local scale x is its length
  bool catchFish = false;                         // the line has just been let out
  engine::Ref<engine::Image> fish;                // the catch on the line
  Sprites fishes, trash;

  void awake() override;
  void start() override;
  void fishingRodClicked();
  // Shows a random catch, if the line has just been let out (when its tween completes).
  void landFish();
  void callBirdAnimPass();
  void callFireAnimPass();

  static void reflect(engine::TypeInfo<FishingScene>& t);

 private:
  engine::Routine<> birdFly();
  engine::Routine<> fireAnimation();
};
