/*
 * Swallows items that enter the bin's area. onTriggerEnter takes the item from the finger, strips
 * its body, parents it to the bin and turns the needle; a timer then runs delay, which restarts
 * the animator. binItemsDestroy later removes what has gathered under the bin.
 */
#include "scenes/shared/BinController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "scenes/shared/HouseholdProps.h"

namespace {
constexpr float kNeedleTurnDegrees = -25;
constexpr float kAnimationDelaySeconds = 0.1f;
}  // namespace

void BinController::onTriggerEnter(engine::BoxCollider2D& other) {
  engine::GameObject& item = other.gameObject();
  if (item.tag != "BinItem" && item.tag != "Eatable3Parts") return;
  household::releaseFromFinger(item);
  if (auto* body = item.getComponent<engine::Rigidbody2D>()) engine::destroy(body);
  other.setEnabled(false);
  item.name = "cokeBottle";
  // Being a child of the bin is what lets binItemsDestroy find the item later.
  item.transform().setParent(&transform(), true);
  // The turns add up: three items move the needle by -75 degrees.
  if (niddle) niddle->transform().setLocalRotation(niddle->transform().localRotation() + kNeedleTurnDegrees);
  invoke(&BinController::delay, kAnimationDelaySeconds);
}

void BinController::delay() {
  auto& animator = household::required<engine::Animator>(gameObject(), "animator");
  animator.rebind();
  animator.setEnabled(true);
}

void BinController::binItemsDestroy() {
  // Goes by parentage alone, so anything else placed under the bin is destroyed with the items.
  for (engine::Transform* child : transform().children()) engine::destroy(&child->gameObject());
}

void BinController::reflect(engine::TypeInfo<BinController>& t) {
  t.field("niddle", &BinController::niddle)
      .method("Dealy", &BinController::delay)
      .method("BinItemsDestroy", &BinController::binItemsDestroy);
}

TOVENDALE_COMPONENT(BinController);
