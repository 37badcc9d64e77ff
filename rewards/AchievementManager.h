// AchievementManager — the achievements panel: each time it is shown it fills one pre-made
// row per achievement. Its first showing in a run also fills the registry of keys and
// targets that AchievementUpdater::Add needs, and counts the reached, unclaimed ones into
// the badge, so the overlay shows the panel once early in every run. While it is shown the
// scene's drag controller rests, so scrolling the list never carries a character beneath.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "rewards/Achievement.h"

class AchievementItem;
class DragController;

class AchievementManager : public engine::Behaviour {
 public:
  // The registry, entry i describing the i-th achievement; filled once in a run.
  struct Registry {
    std::vector<std::string> keys;
    std::vector<float> targets;
    std::vector<std::string> names;  // what a banner shows for the key
  };
  // The current world's registry.
  static Registry& registry();
  // The one in the current world (the first made), or null.
  static engine::Ref<AchievementManager> current();

  std::vector<Achievement> achievements;                                 // in display order
  std::vector<engine::Ref<engine::GameObject>> achievementsRows;         // one per achievement, same order
  engine::Ref<engine::GameObject> achivementContainer;                   // when set, rows go under it
  std::vector<engine::Ref<engine::GameObject>> achievementObjGenerated;  // rows of the last build
  bool getAllTargetProcess = false;                                      // this instance has filled the registry
  engine::Ref<AchievementItem> itemInfo;                                 // the row being filled

  // Builds the rows (and, the first time, the registry and the badge count).
  void initiateAchievement();
  // Hides the rows of the last build and forgets them.
  void destroyAll();
  // Hides the panel (its close button).
  void close();

  void onEnable() override;
  void update() override;
  void onDisable() override;
  static void reflect(engine::TypeInfo<AchievementManager>& t);

 private:
  void fillRow(size_t index, const Achievement& a);

  engine::Ref<DragController> restingController_;  // switched off by this panel
};
