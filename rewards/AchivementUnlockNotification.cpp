/*
 * Gives a banner its limited time on screen: enabling it starts a routine that waits, hands the
 * queue back to the updater and then deactivates the object.
 */
#include "rewards/AchivementUnlockNotification.h"

#include "engine/core/Reflection.h"
#include "rewards/AchievementUpdater.h"

namespace {
constexpr float kBannerSeconds = 2.0f;
}

void AchivementUnlockNotification::onEnable() { startRoutine(DeActiveObject(), "DeActiveObject"); }

engine::Routine<> AchivementUnlockNotification::DeActiveObject() {
  co_await engine::wait(kBannerSeconds);
  if (AchievementUpdater* updater = AchievementUpdater::current().get()) {
    // The updater holds its queue while this flag is set, so it is cleared before the next banner
    // is asked for.
    updater->playing = false;
    updater->StartShowNotification();
  }
  gameObject().setActive(false);
}

void AchivementUnlockNotification::reflect(engine::TypeInfo<AchivementUnlockNotification>& t) {
  t.field("descriptionText", &AchivementUnlockNotification::descriptionText)
      .field("alreadyPoints", &AchivementUnlockNotification::alreadyPoints)
      .field("addingPoints", &AchivementUnlockNotification::addingPoints);
}

TOVENDALE_COMPONENT(AchivementUnlockNotification);
