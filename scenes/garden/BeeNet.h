// BeeNet — a net that catches a bee flying into it: the bee shows inside the net for five
// seconds and then flies free again. One bee at a time.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"

class BeeNet : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> netBee;  // the bee drawn inside the net; inactive while empty

  void onTriggerEnter(engine::BoxCollider2D& other) override;

  static void reflect(engine::TypeInfo<BeeNet>& t);

 private:
  engine::Routine<> release(engine::Ref<engine::GameObject> bee);
};
