/*
 * Swaps a bee that touches the net for the one drawn inside it, and swaps them back after a wait.
 * The drawn bee's active state doubles as the sign that the net is full.
 */
#include "scenes/garden/BeeNet.h"

#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"

namespace {
constexpr float kHeldSeconds = 5;
}  // namespace

void BeeNet::onTriggerEnter(engine::BoxCollider2D& other) {
  engine::GameObject& bee = other.gameObject();
  if (bee.tag != "Bee" || netBee->activeInHierarchy()) return;
  bee.setActive(false);
  netBee->setActive(true);
  startRoutine(release(&bee));
}

engine::Routine<> BeeNet::release(engine::Ref<engine::GameObject> bee) {
  co_await engine::wait(kHeldSeconds);
  // The bee may be gone after the wait; the net is emptied either way.
  if (bee) bee->setActive(true);
  netBee->setActive(false);
}

void BeeNet::reflect(engine::TypeInfo<BeeNet>& t) { t.field("netBee", &BeeNet::netBee); }

TOVENDALE_COMPONENT(BeeNet);
