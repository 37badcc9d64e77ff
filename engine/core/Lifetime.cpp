/*
 * Starts a countdown each time the component is enabled and destroys the object when it runs out.
 */
#include "engine/core/Lifetime.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace engine {

void Lifetime::onEnable() {
  // Drops a countdown still pending, so enabling again after 0.6 of 1 second gives a full second,
  // not the remaining 0.4.
  cancelInvoke(&Lifetime::expire);
  invoke(&Lifetime::expire, seconds);
}

void Lifetime::expire() { world().destroy(&gameObject()); }

void Lifetime::reflect(TypeInfo<Lifetime>& t) {
  t.field("seconds", &Lifetime::seconds).method("Expire", &Lifetime::expire);
}

TOVENDALE_COMPONENT(Lifetime);

}  // namespace engine
