// SurfingScene — the surfing beach: a background picture that blinks (on 40 frames, off 60,
// or the reverse), a goldfish and an octopus that play when tapped.
#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Image.h"

class SurfingScene : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> bg;  // the blinking picture
  int bgCount = 0;                // frames since the cycle began
  engine::Ref<engine::Animation> goldFish;
  engine::Ref<engine::Animation> octupus;

  void update() override;
  void goldFishClicked();
  // Each tap plays the octopus's greeting and schedules its own return (8 s, then 1.5 s).
  void octopusClicked();
  void octopusBack();
  void octopusDefaultState();

  static void reflect(engine::TypeInfo<SurfingScene>& t);
};
