/*
 * Takes a fish off the rod and lays it into a bucket. A press counts only while the rod's fish
 * reference points at this object's image; it clears that reference and leaves a hidden copy under
 * the same parent. Touching a bucket ends the drag, stops the body and makes the fish a child of
 * the bucket.
 */
#include "scenes/fishing/Fish.h"

#include "characters/DragController.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"

namespace {
constexpr float kInBucketY = 78;                              // uiUnits above the bucket's centre
constexpr float kInBucketLeft = -31, kInBucketRight = -2.7f;  // uiUnits
constexpr float kInBucketDegrees = -90;
}  // namespace

void Fish::awake() { tempScript = engine::world().findObjectOfType<FishingRodController>(); }

void Fish::onPointerPress() {
  auto* image = gameObject().getComponent<engine::Image>();
  if (!tempScript || !image || tempScript->fish.get() != image) return;
  // Once this is cleared, a second press on the same fish does nothing.
  tempScript->fish.reset();
  engine::GameObject* copy = engine::world().instantiate(gameObject(), transform().parent());
  copy->name = gameObject().name;
  // Hidden and with its area off, just as the rod leaves a fish while casting; fishSpriteEnabled
  // turns both on for the fish it finds.
  if (auto* copyImage = copy->getComponent<engine::Image>()) copyImage->shown = false;
  if (auto* copyArea = copy->getComponent<engine::BoxCollider2D>()) copyArea->setEnabled(false);
  tempFish = copy;
}

void Fish::onTriggerEnter(engine::BoxCollider2D& other) {
  if (other.gameObject().tag != "Bucket") return;
  if (auto drag = DragController::instance()) drag->letGo(gameObject());
  if (auto* area = gameObject().getComponent<engine::BoxCollider2D>()) area->setEnabled(false);
  if (auto* body = gameObject().getComponent<engine::Rigidbody2D>()) {
    body->setGravityScale(0);
    body->setVelocity({0, 0});
  }
  engine::Transform& t = transform();
  t.setParent(&other.gameObject().transform());
  t.setAsFirstSibling();
  // Set after the new parent, since the values are local to the bucket; x falls between -31 and
  // -2.7.
  t.setLocalPosition({engine::random().range(kInBucketLeft, kInBucketRight), kInBucketY, 0});
  t.setLocalRotation(kInBucketDegrees);
  t.setLocalScale({1, 1, 0});
}

TOVENDALE_COMPONENT(Fish);
