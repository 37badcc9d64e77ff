// TowelCollider — the towel stand's trigger: the loose towel dropped into it hangs on the
// stand again.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class TowelCollider : public engine::Behaviour {
 public:
  void onTriggerEnter(engine::BoxCollider2D& other) override;

  static void reflect(engine::TypeInfo<TowelCollider>& t) {}
};
