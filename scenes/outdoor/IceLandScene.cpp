/*
 * Runs the taps of the ice scene. PlayAnimation toggles one animation from anim and adds penguin
 * progress on each call; GirlClicked switches the girl and her walk component on or off together.
 * awake turns multi-touch off for the input.
 */
#include "scenes/outdoor/IceLandScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/input/Input.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementUpdater.h"

namespace {

// The girl's walk, found by its content name so the scene does not depend on how the
// characters build it.
engine::Component& girlWalk(const engine::GameObject& girl) {
  // A walk already marked for destruction is passed over, so a replacement on the same object is
  // found instead.
  for (const auto& c : girl.components())
    if (c->type().name == "GirlCharMove" && !c->destroyRequested()) return *c;
  throw engine::MissingReference("the girl '" + girl.path() + "' has no GirlCharMove");
}

}  // namespace

void IceLandScene::awake() { engine::input().setMultiTouchEnabled(false); }

void IceLandScene::PlayAnimation(int ind) {
  AchievementUpdater::addProgress(achievement::kPenguin, 50);
  engine::Animation& penguin = *anim.at(size_t(ind));
  if (penguin.isPlaying()) penguin.stop();
  else penguin.play();
}

void IceLandScene::GirlClicked() {
  bool on = !girl->enabled();
  // Looked up before anything is switched, so a missing walk throws with the girl still unchanged.
  engine::Component& walk = girlWalk(girl->gameObject());
  girl->setEnabled(on);
  walk.setEnabled(on);
}

void IceLandScene::reflect(engine::TypeInfo<IceLandScene>& t) {
  t.field("anim", &IceLandScene::anim)
      .field("girl", &IceLandScene::girl)
      .method("PlayAnimation", &IceLandScene::PlayAnimation)
      .method("GirlClicked", &IceLandScene::GirlClicked);
}

TOVENDALE_COMPONENT(IceLandScene);
