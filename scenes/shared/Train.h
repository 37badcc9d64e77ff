// Train — a train that runs across the screen towards smaller x, its wheels turning, and
// jumps back to its start once it has left; a tap starts or stops it, with a horn.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

class Train : public engine::Behaviour {
 public:
  float startPosition = 0;   // local x where the train re-enters
  float endingPosition = 0;  // local x where the train leaves
  float speed = 100;         // local units per second
  std::vector<engine::Ref<engine::GameObject>> tyres;
  bool isStart = false;  // running

  void start() override;
  void update() override;
  // Sounds the horn and starts or stops the train with its running sound.
  void startTrain();

  static void reflect(engine::TypeInfo<Train>& t);
};
