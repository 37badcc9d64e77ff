/*
 * Collects the snowman's parts one trigger at a time. An entering item is compared by name with
 * the parts in place; a match shows the part, hides the loose item, adds achievement progress and
 * raises count. When count stands at 5 the animation plays and the buttons on this object and on
 * the upper body are enabled, and this happens again at later touches.
 */
#include "scenes/snowman/SnowmanColliderController.h"

#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "play/SoundManager.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementUpdater.h"
#include "scenes/shared/OutdoorRequired.h"

namespace {

constexpr int kSnowmanParts = 5;
constexpr float kSnowmanPartProgress = 10;

void enableButton(engine::GameObject& object) { requiredOn<engine::Button>(object, "button").setEnabled(true); }

}  // namespace

void SnowmanColliderController::onTriggerEnter(engine::BoxCollider2D& other) {
  engine::GameObject& item = other.gameObject();
  for (auto& part : parts) {
    if (part->name != item.name) continue;
    // The cap and the scarf sit on the upper body: before it they stay loose.
    bool needsUpperBody = item.name == "Cap" || item.name == "SkarfPart2";
    // The item stays active and uncounted: a Cap brought first is left loose, and is taken at a
    // new touch after the upper body is in place.
    if (needsUpperBody && !uperBody->activeInHierarchy()) continue;
    AchievementUpdater::addProgress(achievement::kSnowManPart, kSnowmanPartProgress);
    ++count;
    part->setActive(true);
    // With the loose item inactive, it does not come back to be counted a second time.
    item.setActive(false);
    SoundManager::current()->playParticleSound();
  }
  if (count != kSnowmanParts) return;
  playAnimation();
  enableButton(gameObject());
  enableButton(*uperBody);
}

void SnowmanColliderController::playAnimation() { myAnimation->play(); }

void SnowmanColliderController::reflect(engine::TypeInfo<SnowmanColliderController>& t) {
  t.field("uperBody", &SnowmanColliderController::uperBody)
      .field("parts", &SnowmanColliderController::parts)
      .field("myAnimation", &SnowmanColliderController::myAnimation)
      .method("PlayAnimation", &SnowmanColliderController::playAnimation);
}

TOVENDALE_COMPONENT_NAMED(SnowmanColliderController, "SnowManColliderController");
