/*
 * Fills the achievements panel from stored progress. Enabling it runs a build: the rows of the
 * last build are hidden, then the list is walked in order and fillRow sets each row from what
 * GameData holds for that achievement. The first build in a run also copies keys, targets and
 * names into the world's registry, which AchievementUpdater searches by key. On updates the panel
 * keeps the drag controller off, and disabling the panel gives it back.
 */
#include "rewards/AchievementManager.h"

#include "characters/DragController.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/core/WorldSlot.h"
#include "rewards/AchievementItem.h"
#include "rewards/AchievementUpdater.h"
#include "rewards/GameData.h"
#include "rewards/GlobalConstants.h"

TOVENDALE_WORLD_SLOT(AchievementManager::Registry);

AchievementManager::Registry& AchievementManager::registry() { return engine::worldSlot<Registry>(); }

engine::Ref<AchievementManager> AchievementManager::current() {
  return engine::world().findObjectOfType<AchievementManager>(true);
}

void AchievementManager::onEnable() { initiateAchievement(); }

void AchievementManager::update() {
  // Checked on each update, so a controller enabled while the panel is up is caught too. Only one
  // found enabled is remembered, so onDisable does not switch on a controller that was already
  // off.
  if (auto controller = DragController::instance(); controller && controller->enabled()) {
    controller->setEnabled(false);
    restingController_ = controller;
  }
}

void AchievementManager::onDisable() {
  if (restingController_) restingController_->setEnabled(true);
  restingController_.reset();
}

void AchievementManager::initiateAchievement() {
  destroyAll();
  // A second panel in the run (another copy of the overlay) must not list the keys twice.
  if (!registry().keys.empty()) getAllTargetProcess = true;
  for (size_t i = 0; i < achievements.size(); ++i) {
    const Achievement& a = achievements[i];
    if (!getAllTargetProcess) {
      // Registered before the row check below, so an achievement without a row still has a target
      // and can be reached. The three lists grow together and must stay the same length.
      Registry& r = registry();
      r.targets.push_back(a.targetProgress);
      r.keys.push_back(a.key);
      r.names.push_back(a.name.empty() ? a.key : a.name);
    }
    if (i >= achievementsRows.size()) {
      engine::logError("achievements", "'" + gameObject().path() + "': no row for achievement '" + a.key + "'");
      continue;
    }
    fillRow(i, a);
  }
  // Set only after the loop, because fillRow reads it to tell the first build from later ones.
  getAllTargetProcess = true;
}

void AchievementManager::fillRow(size_t index, const Achievement& a) {
  engine::GameObject& row = *achievementsRows[index];
  row.setActive(true);
  achievementObjGenerated.push_back(&row);
  itemInfo = row.getComponent<AchievementItem>();
  AchievementItem& item = *itemInfo;
  item.name->text = a.name;
  item.key = a.key;
  item.description->text = a.description;
  GameData& store = *GameData::current();
  float p = store.getAchievementProgressData(a.key);
  // Progress may exceed the target: with 60 stored and a target of 50 the row is complete and
  // shows 50, while currentp below still gets 60.
  if (p >= a.targetProgress) {
    item.image->sprite = a.iconComplete;
    // The claim is looked up by display name, the progress by key. Renaming an achievement
    // therefore makes an earlier claim read as not made.
    if (store.getAchievementClaim("is" + a.name)) {
      item.claimedImage->setActive(true);
    } else {
      item.claimBtn->setActive(true);
      // Later builds skip this, or each showing would count the same unclaimed achievement again.
      if (!getAllTargetProcess) ++GlobalConstants::current().notificationCount;
    }
    item.rewardImage->setActive(false);
    item.curentProgress->text = achievementNumberText(a.targetProgress);
  } else {
    item.rewardImage->setActive(true);
    item.image->sprite = a.iconIncomplete;
    item.curentProgress->text = achievementNumberText(p);
  }
  item.target->text = achievementNumberText(a.targetProgress);
  item.rewardText->text = std::to_string(a.rewardPoints);
  item.currentp = p;
  item.targetP = a.targetProgress;
  item.setProgressBar();
  if (achivementContainer) row.transform().setParent(&achivementContainer->transform(), false);
}

void AchievementManager::destroyAll() {
  for (auto& row : achievementObjGenerated)
    if (row) row->setActive(false);
  achievementObjGenerated.clear();
}

void AchievementManager::close() { gameObject().setActive(false); }

void AchievementManager::reflect(engine::TypeInfo<AchievementManager>& t) {
  t.field("Achievements", &AchievementManager::achievements)
      .field("achievementsRows", &AchievementManager::achievementsRows)
      .field("achivementContainer", &AchievementManager::achivementContainer)
      .method("InitaiteAchivement", &AchievementManager::initiateAchievement)
      .method("DestroyAll", &AchievementManager::destroyAll)
      .method("Close", &AchievementManager::close);
}

TOVENDALE_COMPONENT(AchievementManager);
