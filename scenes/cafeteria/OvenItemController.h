// OvenItemController — the inside of the cafeteria's oven: an item (tagged "OvenItem")
// put in while the door is open is baked for 5 s behind the shut door and then comes out
// beside the oven with its baked look, ready to be carried again.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"

class OvenItemController : public engine::Behaviour {
 public:
  engine::Sprite bakeItem;  // the baked look given to every baked item

  void onTriggerEnter(engine::BoxCollider2D& other) override;

  static void reflect(engine::TypeInfo<OvenItemController>& t);

 private:
  engine::Routine<> bake(engine::Ref<engine::GameObject> item);
};
