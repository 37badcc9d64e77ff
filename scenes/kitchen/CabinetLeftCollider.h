// CabinetLeftCollider — the inside of a cupboard: anything solid that lands on it (but the
// player, tagged "Player") is kept in the cupboard, behind its doors.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class CabinetLeftCollider : public engine::Behaviour {
 public:
  void onCollisionEnter(engine::BoxCollider2D& other) override;

  static void reflect(engine::TypeInfo<CabinetLeftCollider>& t) {}
};
