// CarryHint (content name "HintWhileCarried") — a part that shows where it belongs while
// it is carried (a snowman's hat, arms and scarf): its hint object is shown until the
// press is done with it. Without a hint of its own it takes the scene's snowman hint, and
// in a scene without one it shows nothing.
#pragma once

#include "characters/Carriable.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

class CarryHint : public Carriable {
 public:
  engine::Ref<engine::GameObject> hint;

  void whileCarried() override;
  void carryEnded() override;

  static void reflect(engine::TypeInfo<CarryHint>& t);
};
