// JugColliderController — the juicer's jug: fruit (tagged "Fruit") put in stays inside
// until the juicer turns it into juice.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Transform.h"

class JugColliderController : public engine::Behaviour {
 public:
  void onTriggerEnter(engine::BoxCollider2D& other) override;

  static void reflect(engine::TypeInfo<JugColliderController>& t) {}

 private:
  void fitInside(engine::Transform& fruit) const;
};
