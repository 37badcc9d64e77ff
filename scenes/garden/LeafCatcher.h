// LeafCatcher (content name "LeaveController") — the leaf catcher: every falling leaf that lands on it is gathered up.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class LeafCatcher : public engine::Behaviour {
 public:
  void onCollisionEnter(engine::BoxCollider2D& other) override;
  static void reflect(engine::TypeInfo<LeafCatcher>& t) {}
};
