// StoppingSurface (content name "Collision") — a stopping surface: whatever enters or hits it stops falling (its
// gravity is switched off; its speed is left alone).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class StoppingSurface : public engine::Behaviour {
 public:
  void onTriggerEnter(engine::BoxCollider2D& other) override;
  void onCollisionEnter(engine::BoxCollider2D& other) override;
  static void reflect(engine::TypeInfo<StoppingSurface>& t) {}

 private:
  void stopFalling(engine::BoxCollider2D& other);
};
