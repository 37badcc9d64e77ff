#include "engine/core/Lifetime.h"

#include "engine/core/World.h"

namespace engine {

void Lifetime::onEnable() {
  cancelInvoke(&Lifetime::Expire);
  invoke(&Lifetime::Expire, seconds);
}

void Lifetime::Expire() { world().destroy(&gameObject()); }

void Lifetime::reflect(TypeInfo<Lifetime>& t) { t.field("seconds", &Lifetime::seconds).method("Expire", &Lifetime::Expire); }

TOVENDALE_COMPONENT(Lifetime);

}  // namespace engine
