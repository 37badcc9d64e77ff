/*
 * Keeps the badge in step with the shared notification count and moves the panel in and out of
 * place. The rows and the updater change that count without telling the button, so update polls it
 * in each frame.
 */
#include "rewards/AchivementButton.h"

#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Reflection.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementUpdater.h"
#include "rewards/Mubo_GlobalConstant.h"

namespace {
// Local position where the panel waits; btn slides it from here to y 0.
constexpr engine::Vec3 kContentRest{423, 2012, 0};
constexpr float kLevelUpAmount = 7;
}  // namespace

void AchivementButton::awake() { notificationCircle->setActive(Mubo_GlobalConstant::notificationCount != 0); }

void AchivementButton::update() {
  std::string count = std::to_string(Mubo_GlobalConstant::notificationCount);
  // Text and visibility are written only when they differ, so an unchanged count costs two
  // comparisons.
  if (notificationCircleText->text != count) notificationCircleText->text = count;
  showBadge();
}

void AchivementButton::showBadge() {
  bool show = Mubo_GlobalConstant::notificationCount != 0;
  if (notificationCircle->activeSelf() != show) notificationCircle->setActive(show);
}

// The panel is shown first: its showing builds the rows, and a tween of a hidden object
// would only wait.
void AchivementButton::btn() {
  // The button is scaled to nothing, not deactivated, so it can go on updating its badge. The
  // slide begins after 0.2 s, takes 3 s and overshoots slightly before it settles.
  content->setActive(true);
  transform().setLocalScale({0, 0, transform().localScale().z});
  engine::Tween::moveTo(*content,
                        {{"y", 0}, {"delay", 0.2f}, {"islocal", true}, {"time", 3}, {"easetype", "easeOutBack"}});
}

// Undoes btn's move and scaling but leaves the panel active.
void AchivementButton::btnscale() {
  content->transform().setLocalPosition(kContentRest);
  transform().setLocalScale({0.5f, 0.5f, transform().localScale().z});
}

void AchivementButton::LevelUp() { AchievementUpdater::addProgress(achievement::kBronzeFree, kLevelUpAmount); }

void AchivementButton::reflect(engine::TypeInfo<AchivementButton>& t) {
  t.field("notificationCircle", &AchivementButton::notificationCircle)
      .field("notificationCircleText", &AchivementButton::notificationCircleText)
      .field("content", &AchivementButton::content)
      .method("btn", &AchivementButton::btn)
      .method("btnscale", &AchivementButton::btnscale)
      .method("LevelUp", &AchivementButton::LevelUp);
}

TOVENDALE_COMPONENT(AchivementButton);
