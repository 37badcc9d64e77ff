// FridgeItemColliderController (content name "FrigItemColliderController") — a fridge shelf: what lands on it, and food
// (tagged "CanEat") passing through it, stays on the shelf without falling.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class FridgeItemColliderController : public engine::Behaviour {
 public:
  void onCollisionEnter(engine::BoxCollider2D& other) override;
  void onTriggerEnter(engine::BoxCollider2D& other) override;

  static void reflect(engine::TypeInfo<FridgeItemColliderController>& t) {}

 private:
  void keep(engine::GameObject& item);
};
