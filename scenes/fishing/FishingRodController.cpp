/*
 * Steps the rod through its cycle, with the animator's "SetState" integer as the record of where
 * it stands. A tap takes it from 0 to 1 or from 2 to 3; addDelay books fishSpriteEnabled, which
 * sets 2, and addDelay2 brings it back to 0. Taps in states 1 and 3 leave the state alone. The
 * fish reference is shared with Fish, which clears it when the fish is taken.
 */
#include "scenes/fishing/FishingRodController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementUpdater.h"
#include "scenes/shared/OutdoorRequired.h"

namespace {

constexpr const char* kRodState = "SetState";
enum RodState { kRodAtRest = 0, kRodCasting = 1, kRodFishOn = 2, kRodPulling = 3 };
constexpr float kBiteSeconds = 3;

engine::BoxCollider2D& hookArea(engine::Image& fish) {
  return requiredOn<engine::BoxCollider2D>(fish.gameObject(), "trigger area");
}

}  // namespace

void FishingRodController::awake() { animator = gameObject().getComponent<engine::Animator>(); }

void FishingRodController::fishingRodClicked() {
  animator->setEnabled(true);
  AchievementUpdater::addProgress(achievement::kFish, 25);
  int state = animator->getInteger(kRodState);
  if (state == kRodAtRest) {
    animator->setInteger(kRodState, kRodCasting);
    // Empty after the fish was taken off; the copy it left behind is already hidden.
    if (!fish) return;
    fish->shown = false;
    hookArea(*fish).setEnabled(false);
  } else if (state == kRodFishOn) {
    animator->setInteger(kRodState, kRodPulling);
  }
}

void FishingRodController::addDelay() { invoke(&FishingRodController::fishSpriteEnabled, kBiteSeconds); }

void FishingRodController::fishSpriteEnabled() {
  tempfish = engine::random().range(0, int(fishes.size()));
  engine::Transform* hook = transform().child(0);
  // Looked up afresh for each bite, because taking a fish clears the reference.
  if (hook && hook->childCount() > 0) fish = hook->child(0)->gameObject().getComponent<engine::Image>();
  if (fish) {
    fish->sprite = fishes.at(size_t(tempfish));
    // The order matters: the new sprite decides the native size, and the trigger area then copies
    // that size.
    fish->setNativeSize();
    fish->shown = true;
    engine::BoxCollider2D& area = hookArea(*fish);
    area.setSize(fish->transform().size());
    area.setEnabled(true);
  }
  // Reached even without a fish, so the rod does not stay in the casting state and a tap can still
  // pull it up.
  animator->setInteger(kRodState, kRodFishOn);
}

// Resets at once; unlike addDelay it waits for nothing.
void FishingRodController::addDelay2() { returnToNormalState(); }

void FishingRodController::returnToNormalState() { animator->setInteger(kRodState, kRodAtRest); }

void FishingRodController::reflect(engine::TypeInfo<FishingRodController>& t) {
  using R = FishingRodController;
  t.field("fish", &R::fish)
      .field("fishes", &R::fishes)
      .method("FishingRodClicked", &R::fishingRodClicked)
      .method("AddDelay", &R::addDelay)
      .method("FishSpriteEnabled", &R::fishSpriteEnabled)
      .method("AddDelay2", &R::addDelay2)
      .method("ReturnToNormalState", &R::returnToNormalState);
}

TOVENDALE_COMPONENT(FishingRodController);
