/*
 * Builds a snowman from loose items that touch it and brings it to life when complete. Each
 * accepted item is matched by name, hidden, and replaced by its part in place, while count keeps
 * the tally. The closing steps run on each trigger that finds count at 5, so later touches replay
 * the animation.
 */
#include "scenes/snowman/SnowManColliderController.h"

#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementUpdater.h"
#include "scenes/shared/OutdoorRequired.h"
#include "play/SoundManager.h"

namespace {

constexpr int kSnowmanParts = 5;
constexpr float kSnowmanPartProgress = 10;

void enableButton(engine::GameObject& object) { requiredOn<engine::Button>(object, "button").setEnabled(true); }

}  // namespace

void SnowManColliderController::onTriggerEnter(engine::BoxCollider2D& other) {
  engine::GameObject& item = other.gameObject();
  for (auto& part : parts) {
    if (part->name != item.name) continue;
    // The cap and the scarf sit on the upper body: before it they stay loose.
    bool needsUpperBody = item.name == "Cap" || item.name == "SkarfPart2";
    // Skipped without hiding the item or counting it, so it can be brought again once the upper
    // body shows.
    if (needsUpperBody && !uperBody->activeInHierarchy()) continue;
    AchievementUpdater::addProgress(achievement::kSnowManPart, kSnowmanPartProgress);
    ++count;
    part->setActive(true);
    item.setActive(false);
    SoundManager::current()->playParticleSound();
  }
  // Four parts stop here; after the fifth, a touch that matches no part leaves count at 5 and
  // passes.
  if (count != kSnowmanParts) return;
  PlayAnimation();
  enableButton(gameObject());
  enableButton(*uperBody);
}

void SnowManColliderController::PlayAnimation() { myAnimation->play(); }

void SnowManColliderController::reflect(engine::TypeInfo<SnowManColliderController>& t) {
  t.field("uperBody", &SnowManColliderController::uperBody)
      .field("parts", &SnowManColliderController::parts)
      .field("myAnimation", &SnowManColliderController::myAnimation)
      .method("PlayAnimation", &SnowManColliderController::PlayAnimation);
}

TOVENDALE_COMPONENT(SnowManColliderController);
