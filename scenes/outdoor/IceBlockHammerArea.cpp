/*
 * Passes a hammer's contact on to the HammerIceHit on the same object, which must be there;
 * objects with other names are ignored.
 */
#include "scenes/outdoor/IceBlockHammerArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "scenes/outdoor/HammerIceHit.h"
#include "scenes/outdoor/OutdoorRequired.h"

void IceBlockHammerArea::onTriggerEnter(engine::BoxCollider2D& other) {
  if (other.gameObject().name != "Hammer") return;
  requiredOn<HammerIceHit>(gameObject(), "HammerIceHit").HammerHit();
}

TOVENDALE_COMPONENT(IceBlockHammerArea);
