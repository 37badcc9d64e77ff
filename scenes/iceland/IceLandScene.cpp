/*
 * Handles the taps of the ice scene: one handler toggles a penguin's animation by index, the other
 * switches the girl's animator and walk together.
 */
#include "scenes/iceland/IceLandScene.h"

#include "characters/GirlCharacterMove.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/input/Input.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementUpdater.h"
#include "scenes/shared/OutdoorRequired.h"

void IceLandScene::awake() { engine::input().setMultiTouchEnabled(false); }

void IceLandScene::playAnimation(int ind) {
  AchievementUpdater::addProgress(achievement::kPenguin, 50);
  // An index past the end makes at() throw, and so does a negative one, which turns into a huge
  // size_t.
  engine::Animation& penguin = *anim.at(size_t(ind));
  if (penguin.isPlaying()) penguin.stop();
  else penguin.play();
}

void IceLandScene::girlClicked() {
  // The animator's state decides for both, so after a tap the two agree even if they differed
  // before.
  bool on = !girl->enabled();
  auto& walk = requiredOn<GirlCharacterMove>(girl->gameObject(), "GirlCharMove");
  girl->setEnabled(on);
  walk.setEnabled(on);
}

void IceLandScene::reflect(engine::TypeInfo<IceLandScene>& t) {
  t.field("anim", &IceLandScene::anim)
      .field("girl", &IceLandScene::girl)
      .method("PlayAnimation", &IceLandScene::playAnimation)
      .method("GirlClicked", &IceLandScene::girlClicked);
}

TOVENDALE_COMPONENT(IceLandScene);
