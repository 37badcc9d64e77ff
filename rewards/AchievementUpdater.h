// AchievementUpdater — the one way achievement progress grows. Scene events call Add; it
// stores the progress, shows the reached banner at once when the target is first reached,
// and otherwise queues a progress banner. Queued banners show one after another, each
// 0.1 s after the previous one ends. It lives on the persistent achievements overlay.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"

class AchievementUnlockNotification;

class AchievementUpdater : public engine::Behaviour {
 public:
  // The one in the current world (the first made), or null.
  static engine::Ref<AchievementUpdater> current();

  engine::Ref<AchievementUnlockNotification> achivementUnlockNotification;  // "… is Unlocked"
  engine::Ref<AchievementUnlockNotification> achivementUpdateNotification;  // key, before, +amount
  // Pending progress banners by ticket: key, amount added, progress before the addition.
  std::map<int, std::tuple<std::string, float, float>> dictionaryToQue;
  bool playing = false;  // a progress banner is shown or about to be
  int count = 0;         // last ticket handed out
  float data = 0;        // progress of the key being added, before the addition

  // Adds `progress` to the achievement `name` (see the header comment).
  void add(const std::string& name, float progress);
  // Shows the oldest queued banner 0.1 s from now, unless one is being shown.
  void startShowNotification();
  // Shows one progress banner and takes ticket `key` out of the queue.
  void callToUpdateNotification(const std::string& name, float progress, float preValue, int key);

  // What scene events call: adds through the live updater. A scene played without the
  // overlays (started on its own) has none: the progress is then not counted, logged once.
  static void addProgress(std::string_view name, float progress);

  void awake() override;
  static void reflect(engine::TypeInfo<AchievementUpdater>& t);

 private:
  void record(const std::string& name, float progress);
  engine::Routine<> callingNotification();
  void logUnregistered(const std::string& name);
};

// Numbers as the banners and rows write them: whole values without a decimal point (50),
// others with the decimals they need (12.5).
std::string achievementNumberText(float value);
