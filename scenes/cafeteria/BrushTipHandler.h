// BrushTipHandler (content name "BurshTipHandler") — the tip of a paint brush. Dipped into a pot (tagged "Color") it
// takes the pot's name and starts the picture ("CharacterImgs") again from transparent; brushed over the picture it
// makes it a little more opaque on every physics step.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class BrushTipHandler : public engine::Behaviour {
 public:
  void onTriggerEnter(engine::BoxCollider2D& other) override;
  void onTriggerStay(engine::BoxCollider2D& other) override;
  void onTriggerExit(engine::BoxCollider2D& other) override;

  static void reflect(engine::TypeInfo<BrushTipHandler>& t) {}

 private:
  float nextOpacity_ = 0;  // what this tip's next stroke makes the picture
};
