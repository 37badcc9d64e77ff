/*
 * Puts away an entering object named exactly "Towel" and swaps WashRoom's empty stand picture for
 * the full one.
 */
#include "scenes/washroom/TowelCollider.h"

#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "scenes/washroom/WashRoom.h"

void TowelCollider::onTriggerEnter(engine::BoxCollider2D& other) {
  engine::GameObject& towel = other.gameObject();
  if (towel.name != "Towel") return;
  towel.setActive(false);
  WashRoom& room = *WashRoom::current();
  room.towelStand->shown = true;
  room.towelStandEmpty->shown = false;
  auto* body = towel.getComponent<engine::Rigidbody2D>();
  if (!body) return;
  // The body is left still and weightless; WashRoom::letOutTowel turns gravity back on.
  body->setVelocity({0, 0});
  body->setGravityScale(0);
}

TOVENDALE_COMPONENT(TowelCollider);
