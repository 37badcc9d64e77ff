// SnowmanHintSource — the part of the snowman scene's controller that the drag controller
// knows: the hint object shown while a snowman part is carried. The snowman scene's
// controller derives from it, so the drag controller finds it by type without depending on
// the outdoor scenes.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class SnowmanHintSource : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> indicator;  // shown while a snowman part is carried
};
