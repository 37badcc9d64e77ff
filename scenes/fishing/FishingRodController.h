// FishingRodController — the fishing rod: a tap casts it, three seconds after the cast a
// fish with a random picture hangs on the hook, a second tap pulls it up. The child can
// take the fish off the hook (see Fish). "SetState" of its state machine: 0 at rest,
// 1 casting, 2 fish on the hook, 3 pulling up; the rod's animations call addDelay and
// addDelay2 when the cast and the pull have finished.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class FishingRodController : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> fish;  // the fish on the hook; none while the child holds it
  std::vector<engine::Sprite> fishes;
  engine::Ref<engine::Animator> animator;  // taken on creation
  int tempfish = 0;                        // the picture chosen last

  void awake() override;
  void fishingRodClicked();
  void addDelay();
  void fishSpriteEnabled();
  void addDelay2();
  void returnToNormalState();

  static void reflect(engine::TypeInfo<FishingRodController>& t);
};
