// AchievementItem — one row of the achievements panel: icon, name, description, progress
// bar and numbers, and the claim button of a reached achievement.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class AchievementItem : public engine::Behaviour {
 public:
  using TextRef = engine::Ref<engine::Text>;
  using ObjectRef = engine::Ref<engine::GameObject>;

  engine::Ref<engine::Image> image;  // the achievement's icon
  TextRef name;
  std::string key;  // the achievement's key (set by the panel)
  TextRef description;
  TextRef rewardText;
  TextRef target;
  TextRef curentProgress;
  ObjectRef claimedImage;
  engine::Ref<engine::Image> progressSlider;  // filled image
  ObjectRef rewardImage;                      // shown while not reached
  ObjectRef claimBtn;
  float currentp = 0;
  float targetP = 0;
  bool chk = false;  // claimed during this scene visit
  ObjectRef achevmenticon;
  ObjectRef fill;
  ObjectRef background;

  // Reads the stored progress into the bar (full at the target and above).
  void setProgressBar();
  // The claim button: marks the row claimed, lowers the badge and stores the claim.
  void claim();

  void start() override;
  void update() override;
  static void reflect(engine::TypeInfo<AchievementItem>& t);
};
