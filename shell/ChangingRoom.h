// ChangingRoom — swings that a tap sets going or stops, each with its creak.
#pragma once

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class ChangingRoom : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Animation>> swing;

  // Toggles the swing at `index` of `swing` with the audio source on its object.
  void swingClicked(int index);

  static void reflect(engine::TypeInfo<ChangingRoom>& t);
};
