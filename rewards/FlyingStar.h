// FlyingStar (content name "flying_star") — the star that crosses the screen: every 17 s it waits 9 s, then flies for
// 7 s along one of the paths "star_path1" to "star_path4", chosen at random, glittering.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"

class FlyingStar : public engine::Behaviour {
 public:
  // Starts the cycle from its beginning; a run under way ends.
  void startCycle();
  // Stops every tween of the star.
  void stop();

  void awake() override;
  static void reflect(engine::TypeInfo<FlyingStar>& t);

 private:
  engine::Routine<> cycle();
};
