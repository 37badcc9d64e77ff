// Fish — a fish on the rod's hook: pressed, it comes off the hook (an empty copy stays for
// the next bite) and the child carries it; dropped into a bucket it lies there.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "scenes/fishing/FishingRodController.h"

class Fish : public engine::Behaviour {
 public:
  engine::Ref<FishingRodController> tempScript;  // the scene's rod, found on creation
  engine::Ref<engine::GameObject> tempFish;      // the copy left on the hook

  void awake() override;
  void onPointerPress() override;
  void onTriggerEnter(engine::BoxCollider2D& other) override;

  static void reflect(engine::TypeInfo<Fish>& t) {}
};
