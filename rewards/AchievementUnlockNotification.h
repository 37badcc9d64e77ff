// AchievementUnlockNotification (content name "AchivementUnlockNotification") — a banner of the achievements overlay
// (the reached one and the progress one). Each time it appears it hides itself 2 s later and lets the updater show the
// next queued progress banner.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class AchievementUnlockNotification : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<engine::Text> alreadyPoints;
  engine::Ref<engine::Text> addingPoints;

  void onEnable() override;
  static void reflect(engine::TypeInfo<AchievementUnlockNotification>& t);

 private:
  engine::Routine<> deactivateObject();
};
