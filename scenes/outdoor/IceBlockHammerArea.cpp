#include "scenes/outdoor/IceBlockHammerArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "scenes/outdoor/HammerIceHit.h"

void IceBlockHammerArea::onTriggerEnter(engine::BoxCollider2D& other) {
  if (other.gameObject().name != "Hammer") return;
  auto* block = gameObject().getComponent<HammerIceHit>();
  if (!block) throw engine::MissingReference("'" + gameObject().path() + "' is no ice block");
  block->HammerHit();
}

TOVENDALE_COMPONENT(IceBlockHammerArea);
