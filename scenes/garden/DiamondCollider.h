// DiamondCollider (content name "DiammondCollider") — a gem hidden in a rock: each knock of the hammer's tip makes it a
// little clearer, and once it shines fully it can be taken away.
#pragma once

#include "characters/Carriable.h"
#include "engine/core/ReflectionFwd.h"

class DiamondCollider : public Carriable {
 public:
  // Held by the rock until it shines fully.
  bool canBePicked() const override;
  void onTriggerEnter(engine::BoxCollider2D& other) override;
  void onTriggerStay(engine::BoxCollider2D& other) override;
  static void reflect(engine::TypeInfo<DiamondCollider>& t) {}
};
