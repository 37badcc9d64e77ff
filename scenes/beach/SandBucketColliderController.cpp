/*
 * Raises the bucket's sand by one step for each full spoon that enters. The spoon's own picture
 * tells whether it is full; the bucket clears that picture and then asks the spoon to play its
 * pouring sound.
 */
#include "scenes/beach/SandBucketColliderController.h"

#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "scenes/beach/SandSpoonColliderController.h"

namespace {

constexpr float kFullLocalY = -40.5f;  // uiUnits: the sand's height in a full bucket
constexpr float kSpoonfulUiUnits = 5;  // rise of the sand per spoonful

}  // namespace

void SandBucketColliderController::onTriggerEnter(engine::BoxCollider2D& other) {
  engine::GameObject& entering = other.gameObject();
  if (entering.tag != "SandSpoon") return;
  auto* spoon = entering.getComponent<SandSpoonColliderController>();
  if (!spoon) return;
  engine::Transform& level = sand->transform();
  engine::Vec3 at = level.localPosition();
  // Must be worked out before the next line empties the spoon, or no spoonful would ever count.
  bool fills = at.y < kFullLocalY && spoon->spoonSand->shown;
  spoon->spoonSand->shown = false;
  if (!fills) return;
  // From -45.5 a spoonful reaches -40.5, which is no longer below the limit, so the next one is
  // refused.
  level.setLocalPosition({at.x, at.y + kSpoonfulUiUnits, 0});
  spoon->pourSandOut();
}

void SandBucketColliderController::reflect(engine::TypeInfo<SandBucketColliderController>& t) {
  t.field("sand", &SandBucketColliderController::sand);
}

TOVENDALE_COMPONENT(SandBucketColliderController);
