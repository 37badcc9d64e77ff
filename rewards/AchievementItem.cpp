/*
 * Runs one row of the achievements panel: its progress bar and its claim. start() fills the bar
 * from the progress GameData stores under key, and claim() switches the row to its claimed look,
 * lowers the shared notification count and stores the claimed flag. key and targetP are not
 * registered in reflect(), so code has to set them before start().
 */
#include "rewards/AchievementItem.h"

#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "rewards/GameData.h"
#include "rewards/GlobalConstants.h"

namespace {

// Finds the sound's object by name at each claim. If it is missing, the error is logged and the
// claim still goes through.
void playClick() {
  engine::GameObject* click = engine::find("click_s");
  engine::AudioSource* source = click ? click->getComponent<engine::AudioSource>() : nullptr;
  if (!source) return engine::logError("achievements", "no \"click_s\" object with an audio source for the claim");
  source->play();
}

}  // namespace

void AchievementItem::start() { setProgressBar(); }

// chk stays set after a claim, so the button is hidden again even if other code shows it.
void AchievementItem::update() {
  if (chk && claimBtn) claimBtn->setActive(false);
}

// A progress of 30 with a target of 40 fills 0.75 of the bar. The stored value is read only when
// this is called, so call it again after progress changes.
void AchievementItem::setProgressBar() {
  currentp = GameData::current()->getAchievementProgressData(key);
  // A target of 0 or less is reached from the start; dividing by it would leave the bar undefined.
  progressSlider->setFillAmount(targetP > 0 ? currentp / targetP : 1.0f);
}

void AchievementItem::claim() {
  playClick();
  claimBtn->setActive(false);
  claimedImage->setActive(true);
  background->setActive(false);
  fill->setActive(false);
  engine::Tween::moveTo(*achevmenticon,
                        {.x = 341, .y = -30, .time = 0.2f, .ease = engine::Ease::Linear, .local = true});
  engine::Tween::scaleTo(*achevmenticon, {.x = 1.4f, .y = 1.4f, .time = 0.4f});
  chk = true;
  // The badge of AchievementButton follows this count at its next update.
  --GlobalConstants::current().notificationCount;
  // The flag's name comes from the text on the row: "Explorer" is stored as "isExplorer". Changing
  // the shown name therefore loses sight of a claim stored under the old one.
  GameData::current()->setAchievementClaim("is" + name->text, true);
}

void AchievementItem::reflect(engine::TypeInfo<AchievementItem>& t) {
  t.field("image", &AchievementItem::image)
      .field("name", &AchievementItem::name)
      .field("Description", &AchievementItem::description)
      .field("rewardText", &AchievementItem::rewardText)
      .field("target", &AchievementItem::target)
      .field("curentProgress", &AchievementItem::curentProgress)
      .field("claimedImage", &AchievementItem::claimedImage)
      .field("progressSlider", &AchievementItem::progressSlider)
      .field("rewardImage", &AchievementItem::rewardImage)
      .field("claimBtn", &AchievementItem::claimBtn)
      .field("achevmenticon", &AchievementItem::achevmenticon)
      .field("fill", &AchievementItem::fill)
      .field("background", &AchievementItem::background)
      .method("SetProgressBar", &AchievementItem::setProgressBar)
      .method("ClaimBtn", &AchievementItem::claim);
}

TOVENDALE_COMPONENT(AchievementItem);
