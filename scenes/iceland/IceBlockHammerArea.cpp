/*
 * Passes the hammer's arrival on to the HammerIceHit on this same object, which plays its swing.
 */
#include "scenes/iceland/IceBlockHammerArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "scenes/iceland/HammerIceHit.h"
#include "scenes/shared/OutdoorRequired.h"

void IceBlockHammerArea::onTriggerEnter(engine::BoxCollider2D& other) {
  // Matched by the exact object name; anything else is ignored.
  if (other.gameObject().name != "Hammer") return;
  requiredOn<HammerIceHit>(gameObject(), "HammerIceHit").hammerHit();
}

TOVENDALE_COMPONENT(IceBlockHammerArea);
