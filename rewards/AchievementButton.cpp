/*
 * Copies the shared notificationCount onto the badge each frame and moves the panel and the button
 * for the layout actions. btn() slides the panel in from wherever it stands, and btnscale() puts
 * it back at the place that slide starts from. levelUp() only passes progress on to
 * AchievementUpdater.
 */
#include "rewards/AchievementButton.h"

#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Reflection.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementUpdater.h"
#include "rewards/GlobalConstants.h"

namespace {
// From here btn() slides y from 2012 to 0, while x stays 423 because its tween moves y alone.
constexpr engine::Vec3 kContentRest{423, 2012, 0};
constexpr float kLevelUpAmount = 7;
}  // namespace

// Sets the badge from the count at once instead of leaving it to the first update().
void AchievementButton::awake() { notificationCircle->setActive(GlobalConstants::current().notificationCount != 0); }

void AchievementButton::update() {
  std::string count = std::to_string(GlobalConstants::current().notificationCount);
  // Compared first, so the text is assigned only when the count has changed.
  if (notificationCircleText->text != count) notificationCircleText->text = count;
  showBadge();
}

void AchievementButton::showBadge() {
  bool show = GlobalConstants::current().notificationCount != 0;
  if (notificationCircle->activeSelf() != show) notificationCircle->setActive(show);
}

// The panel is shown first: its showing builds the rows, and a tween of a hidden object
// would only wait.
void AchievementButton::btn() {
  content->setActive(true);
  // A zero scale hides the button without making its object inactive, as setActive(false) would.
  transform().setLocalScale({0, 0, transform().localScale().z});
  engine::Tween::moveTo(*content, {.y = 0, .time = 3, .delay = 0.2f, .ease = engine::Ease::EaseOutBack, .local = true});
}

void AchievementButton::btnscale() {
  // The panel is only moved; it stays active.
  content->transform().setLocalPosition(kContentRest);
  transform().setLocalScale({0.5f, 0.5f, transform().localScale().z});
}

void AchievementButton::levelUp() { AchievementUpdater::addProgress(achievement::kBronzeFree, kLevelUpAmount); }

void AchievementButton::reflect(engine::TypeInfo<AchievementButton>& t) {
  t.field("notificationCircle", &AchievementButton::notificationCircle)
      .field("notificationCircleText", &AchievementButton::notificationCircleText)
      .field("content", &AchievementButton::content)
      .method("btn", &AchievementButton::btn)
      .method("btnscale", &AchievementButton::btnscale)
      .method("LevelUp", &AchievementButton::levelUp);
}

TOVENDALE_COMPONENT_NAMED(AchievementButton, "AchivementButton");
