// Train — a train that runs across the screen towards smaller x, its wheels turning, and
// jumps back to its start once it has left; a tap starts or stops it, with a horn.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

class Train : public engine::Behaviour {
 public:
  float StartPosition = 0;   // local x where the train re-enters
  float EndingPosition = 0;  // local x where the train leaves
  float Speed = 100;         // local units per second
  std::vector<engine::Ref<engine::GameObject>> Tyres;
  bool IsStart = false;  // running

  void start() override;
  void update() override;
  // Sounds the horn and starts or stops the train with its running sound.
  void StartTrain();

  static void reflect(engine::TypeInfo<Train>& t);
};
