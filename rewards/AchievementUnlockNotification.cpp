/*
 * Times a banner: being enabled starts a routine that, after the wait, releases the updater's
 * queue and hides the banner.
 */
#include "rewards/AchievementUnlockNotification.h"

#include "engine/core/Reflection.h"
#include "rewards/AchievementUpdater.h"

namespace {
constexpr float kBannerSeconds = 2.0f;
}

void AchievementUnlockNotification::onEnable() { startRoutine(deactivateObject(), "DeActiveObject"); }

engine::Routine<> AchievementUnlockNotification::deactivateObject() {
  co_await engine::wait(kBannerSeconds);
  if (AchievementUpdater* updater = AchievementUpdater::current().get()) {
    // Must be cleared first, since startShowNotification returns at once while it is set.
    updater->playing = false;
    updater->startShowNotification();
  }
  // The updater waits 0.1 s before it shows the next entry, so this banner is already inactive by
  // then and activating it again restarts the timer through onEnable.
  gameObject().setActive(false);
}

void AchievementUnlockNotification::reflect(engine::TypeInfo<AchievementUnlockNotification>& t) {
  t.field("descriptionText", &AchievementUnlockNotification::descriptionText)
      .field("alreadyPoints", &AchievementUnlockNotification::alreadyPoints)
      .field("addingPoints", &AchievementUnlockNotification::addingPoints);
}

TOVENDALE_COMPONENT_NAMED(AchievementUnlockNotification, "AchivementUnlockNotification");
