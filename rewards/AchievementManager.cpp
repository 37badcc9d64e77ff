#include "rewards/AchievementManager.h"

#include "characters/DragAndDropPelmo.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "rewards/AchievementItem.h"
#include "rewards/AchievementUpdater.h"
#include "rewards/Mubo_GameData.h"
#include "rewards/Mubo_GlobalConstant.h"

engine::Ref<AchievementManager> AchievementManager::current() { return engine::world().findObjectOfType<AchievementManager>(true); }

void AchievementManager::onEnable() {
  InitaiteAchivement();
}

void AchievementManager::update() {
  if (auto controller = DragAndDropPelmo::Instance(); controller && controller->enabled()) {
    controller->setEnabled(false);
    restingController_ = controller;
  }
}

void AchievementManager::onDisable() {
  if (restingController_) restingController_->setEnabled(true);
  restingController_.reset();
}

void AchievementManager::InitaiteAchivement() {
  DestroyAll();
  for (size_t i = 0; i < Achievements.size(); ++i) {
    const Achievement& a = Achievements[i];
    if (!getAllTargetProcess) {
      achivementTargetPrograss.push_back(a.TargetProgress);
      achivementKeys.push_back(a.Key);
      achivementNames.push_back(a.Name.empty() ? a.Key : a.Name);
    }
    if (i >= achievementsRows.size()) {
      engine::logError("achievements", "'" + gameObject().path() + "': no row for achievement '" + a.Key + "'");
      continue;
    }
    fillRow(i, a);
  }
  getAllTargetProcess = true;
}

void AchievementManager::fillRow(size_t index, const Achievement& a) {
  engine::GameObject& row = *achievementsRows[index];
  row.setActive(true);
  AchivementObjGenrated.push_back(&row);
  itemInfo = row.getComponent<AchievementItem>();
  AchievementItem& item = *itemInfo;
  item.name->text = a.Name;
  item.key = a.Key;
  item.Description->text = a.Description;
  Mubo_GameData& store = *Mubo_GameData::current();
  float p = store.GetAchievementProgressData(a.Key);
  if (p >= a.TargetProgress) {
    item.image->sprite = a.IconComplete;
    if (store.GetAchievemenClaim("is" + a.Name)) {
      item.claimedImage->setActive(true);
    } else {
      item.claimBtn->setActive(true);
      if (!getAllTargetProcess) ++Mubo_GlobalConstant::notificationCount;
    }
    item.rewardImage->setActive(false);
    item.curentProgress->text = achievementNumberText(a.TargetProgress);
  } else {
    item.rewardImage->setActive(true);
    item.image->sprite = a.IconIncomplete;
    item.curentProgress->text = achievementNumberText(p);
  }
  item.target->text = achievementNumberText(a.TargetProgress);
  item.rewardText->text = std::to_string(a.RewardPoints);
  item.currentp = p;
  item.targetP = a.TargetProgress;
  item.SetProgressBar();
  if (achivementContainer) row.transform().setParent(&achivementContainer->transform(), false);
}

void AchievementManager::DestroyAll() {
  for (auto& row : AchivementObjGenrated)
    if (row) row->setActive(false);
  AchivementObjGenrated.clear();
}

void AchievementManager::Close() { gameObject().setActive(false); }

void AchievementManager::reflect(engine::TypeInfo<AchievementManager>& t) {
  t.field("Achievements", &AchievementManager::Achievements)
      .field("achievementsRows", &AchievementManager::achievementsRows)
      .field("achivementContainer", &AchievementManager::achivementContainer)
      .method("InitaiteAchivement", &AchievementManager::InitaiteAchivement)
      .method("DestroyAll", &AchievementManager::DestroyAll)
      .method("Close", &AchievementManager::Close);
}

TOVENDALE_COMPONENT(AchievementManager);
