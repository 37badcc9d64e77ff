// WallClock — a wall clock that a tap starts and stops; while it runs its hands turn (a
// fixed amount every frame) and its bell and tick sound.
#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class WallClock : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> mint;  // minute hand
  engine::Ref<engine::GameObject> hour;  // hour hand
  bool isStart = false;
  engine::Ref<engine::Animation> bell;  // may be empty

  void startClock();
  void update() override;

  static void reflect(engine::TypeInfo<WallClock>& t);
};
