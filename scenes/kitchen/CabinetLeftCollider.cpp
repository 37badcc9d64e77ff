#include "scenes/kitchen/CabinetLeftCollider.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "scenes/shared/HouseholdProps.h"

namespace {
// Among the cupboard's pictures: above its back and shelves, below its doors.
constexpr int kKeptItemsSiblingIndex = 4;
}  // namespace

void CabinetLeftCollider::onCollisionEnter(engine::BoxCollider2D& other) {
  // The whole thing, not the area of a character's face that touched first.
  engine::GameObject& item = household::thingOf(other);
  if (item.tag == "Player") return;
  item.transform().setParent(transform().parent(), true);
  item.transform().setSiblingIndex(kKeptItemsSiblingIndex);
  auto& body = household::required<engine::Rigidbody2D>(item, "body");
  body.setGravityScale(0);
  body.setVelocity({0, 0});
  engine::logDebug("Done");
}

TOVENDALE_COMPONENT(CabinetLeftCollider);
