// DiamondCollider (content name "DiammondCollider") — a gem hidden in a rock: each knock of the hammer's tip makes it a
// little clearer, and once it shines fully it can be taken away.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class DiamondCollider : public engine::Behaviour {
 public:
  void onTriggerEnter(engine::BoxCollider2D& other) override;
  void onTriggerStay(engine::BoxCollider2D& other) override;
  static void reflect(engine::TypeInfo<DiamondCollider>& t) {}
};
