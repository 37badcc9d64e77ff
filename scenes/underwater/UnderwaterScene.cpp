/*
 * Plays a tapped fish's sprite list backwards to puff it up, holds it, then plays the list
 * forwards to shrink it. The button is disabled for the whole run, so that two routines do not
 * write the same sprite.
 */
#include "scenes/underwater/UnderwaterScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"
#include "scenes/shared/OutdoorRequired.h"

namespace {
constexpr float kPuffFrameSeconds = 0.05f;
constexpr float kFullSeconds = 5;

engine::Button& fatFishButton(const engine::Image& fish) {
  return requiredOn<engine::Button>(fish.gameObject(), "button");
}
}  // namespace

void UnderwaterScene::fishFatClicked() {
  fatFishButton(*fatFish).setEnabled(false);
  startRoutine(puff());
}

engine::Routine<> UnderwaterScene::puff() {
  // The signed count matters: with an empty list the first index is -2 and both loops are skipped,
  // where an unsigned size would wrap round.
  int frames = int(fishFat.size());
  // The last sprite is the resting one and is already showing, so puffing starts one before it.
  // Four sprites give 2, 1, 0, then 1, 2, 3 after the pause.
  for (int i = frames - 2; i >= 0; --i) {
    co_await engine::wait(kPuffFrameSeconds);
    fatFish->sprite = fishFat[size_t(i)];
  }
  co_await engine::wait(kFullSeconds);
  for (int i = 1; i < frames; ++i) {
    co_await engine::wait(kPuffFrameSeconds);
    fatFish->sprite = fishFat[size_t(i)];
  }
  fatFishButton(*fatFish).setEnabled(true);
}

void UnderwaterScene::reflect(engine::TypeInfo<UnderwaterScene>& t) {
  t.field("fishFat", &UnderwaterScene::fishFat)
      .field("fatFish", &UnderwaterScene::fatFish)
      .field("jewleryParticles", static_cast<std::vector<engine::Ref<engine::ParticleSystem>> UnderwaterScene::*>(
                                     &JewelryGlitterSource::jewleryParticles))
      .method("FishFatClicked", &UnderwaterScene::fishFatClicked);
}

TOVENDALE_COMPONENT(UnderwaterScene);
