/*
 * Takes a tagged item dropped into the open oven, shuts the door on it and bakes it in a timed
 * routine that later sets it down outside. The trigger handler prepares the item and starts the
 * routine, and both work the door and light through the current Cafeteria.
 */
#include "scenes/cafeteria/OvenItemController.h"

#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "scenes/cafeteria/Cafeteria.h"
#include "scenes/shared/HouseholdProps.h"

namespace {

constexpr float kBakeSeconds = 5;
// Where an item lies inside the oven, and where a baked one is put down beside it (in the
// item container), as the cafeteria's layout places them.
constexpr engine::Vec3 kInsideOven{-33, 728, 0};
constexpr engine::Vec3 kBesideOven{-1096, 156, 0};

}  // namespace

void OvenItemController::onTriggerEnter(engine::BoxCollider2D& other) {
  engine::GameObject& item = other.gameObject();
  if (item.tag != "OvenItem") return;
  Cafeteria& cafe = *Cafeteria::current();
  if (!cafe.ovenDoorOpen->shown) return;
  // The finger lets go first, then body and area are switched off, so the item stays put while it
  // bakes.
  household::releaseFromFinger(item);
  household::required<engine::Rigidbody2D>(item, "body").setSimulated(false);
  other.setEnabled(false);
  item.transform().setParent(&transform(), true);
  item.transform().setLocalPosition(kInsideOven);
  cafe.ovenIndicator->gameObject().setActive(false);
  cafe.ovenLight->shown = true;
  // This call toggles the door; since the check above found it open, here it shuts.
  cafe.ovenBtnController();
  startRoutine(bake(&item), "bake");
}

engine::Routine<> OvenItemController::bake(engine::Ref<engine::GameObject> item) {
  co_await engine::wait(kBakeSeconds);
  Cafeteria& cafe = *Cafeteria::current();
  cafe.ovenLight->shown = false;
  household::required<engine::Image>(*item, "image").sprite = bakeItem;
  cafe.ovenBtnController();
  auto& body = household::required<engine::Rigidbody2D>(*item, "body");
  // Gravity goes to zero before the body is simulated again, so the item does not fall from its
  // place beside the oven.
  body.setGravityScale(0);
  body.setSimulated(true);
  auto& area = household::required<engine::BoxCollider2D>(*item, "box area");
  area.setEnabled(true);
  // The area comes back solid instead of as a trigger.
  area.setTrigger(false);
  item->transform().setParent(&household::itemParent(), true);
  item->transform().setLocalPosition(kBesideOven);
  household::required<engine::BoxCollider2D>(gameObject(), "box area").setEnabled(true);
}

void OvenItemController::reflect(engine::TypeInfo<OvenItemController>& t) {
  t.field("bakeItem", &OvenItemController::bakeItem);
}

TOVENDALE_COMPONENT(OvenItemController);
