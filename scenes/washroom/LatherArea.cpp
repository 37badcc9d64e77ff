/*
 * Tracks one carried maker at a time in lathering_ and keeps the foam at its position. The trigger
 * callback claims the thing, update moves the foam and notices when the thing is dropped, and both
 * endings go through stopFoam.
 */
#include "scenes/washroom/LatherArea.h"

#include <algorithm>

#include "characters/DragController.h"
#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"

namespace {

// Without a DragController nothing counts as carried.
bool carried(const engine::GameObject& thing) {
  DragController* drag = DragController::instance().get();
  return drag && drag->carries(thing);
}

}  // namespace

bool LatherArea::isMaker(const engine::GameObject& thing) const {
  return std::find(makers.begin(), makers.end(), thing.name) != makers.end();
}

// Testing on every stay, not just on entry, also catches a maker that is picked up while already
// inside. The first one claimed keeps the foam until stopFoam releases it.
void LatherArea::onTriggerStay(engine::BoxCollider2D& other) {
  engine::GameObject& thing = other.gameObject();
  if (lathering_ || !isMaker(thing) || !carried(thing)) return;
  lathering_ = &thing;
  if (foamSound) foamSound->play();
}

void LatherArea::onTriggerExit(engine::BoxCollider2D& other) {
  if (&other.gameObject() == lathering_.get()) stopFoam();
}

void LatherArea::update() {
  engine::GameObject* thing = lathering_.get();
  if (!thing) return;
  // Dropping or deactivating the thing inside the area ends the lather here, without waiting for a
  // trigger exit.
  if (!carried(*thing) || !thing->activeInHierarchy()) return stopFoam();
  if (!foam) return;
  engine::Vec3 at = thing->transform().position(), was = foam->transform().position();
  // The foam keeps its own z, so its depth does not follow the carried thing.
  foam->transform().setPosition({at.x, at.y, was.z});
  if (!foam->isPlaying()) foam->play();
}

void LatherArea::stopFoam() {
  lathering_.reset();
  if (foam && foam->isPlaying()) foam->stop();
}

void LatherArea::reflect(engine::TypeInfo<LatherArea>& t) {
  t.field("makers", &LatherArea::makers).field("foam", &LatherArea::foam).field("foamSound", &LatherArea::foamSound);
}

TOVENDALE_COMPONENT(LatherArea);
