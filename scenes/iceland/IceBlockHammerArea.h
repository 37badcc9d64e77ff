// IceBlockHammerArea — the ice block's trigger area: the hammer carried into it swings a
// blow at the block, as a tap on the block does.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class IceBlockHammerArea : public engine::Behaviour {
 public:
  void onTriggerEnter(engine::BoxCollider2D& other) override;

  static void reflect(engine::TypeInfo<IceBlockHammerArea>& t) {}
};
