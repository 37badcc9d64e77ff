// AchievementButton (content name "AchivementButton") — the achievements button with its badge: the number of reached
// achievements waiting to be claimed, hidden at 0. Also the layout actions that bring the
// panel in, and the level-up action.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Text.h"

class AchievementButton : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> notificationCircle;  // the badge
  engine::Ref<engine::Text> notificationCircleText;
  engine::Ref<engine::GameObject> content;  // moved by btn and btnscale

  // Hides the button, shows `content` (the panel) and slides it in to local y 0.
  void btn();
  // Puts `content` back at its resting place and shows the button at half size.
  void btnscale();
  // Adds 7 to "BronzeFree".
  void levelUp();

  void awake() override;
  void update() override;
  static void reflect(engine::TypeInfo<AchievementButton>& t);

 private:
  void showBadge();
};
