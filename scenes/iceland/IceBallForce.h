// IceBallForce — a ball on the ice that a finger pushes off in a random direction.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/physics/Rigidbody.h"

class IceBallForce : public engine::Behaviour {
 public:
  engine::Ref<engine::Rigidbody> rb;  // taken on creation
  float x = 0, y = 0;                 // the last force drawn

  void awake() override;
  void onPointerPress() override;

  static void reflect(engine::TypeInfo<IceBallForce>& t);
};
