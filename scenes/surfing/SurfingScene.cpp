/*
 * Blinks the background by counting updates and plays two animations on taps. The octopus goes
 * through a chain of timed calls: the tap starts one clip, octopusBack the next, and
 * octopusDefaultState leaves it in the idle clip.
 */
#include "scenes/surfing/SurfingScene.h"

#include "engine/core/Reflection.h"

namespace {
constexpr int kBlinkFrames = 40;
constexpr int kBlinkCycleFrames = 100;
constexpr float kOctopusBackSeconds = 8;
constexpr float kOctopusIdleSeconds = 1.5f;
}  // namespace

void SurfingScene::update() {
  ++bgCount;
  // The picture flips at counts 40 and 80 and the count restarts at 100, so the next flip comes 60
  // frames after the second. The early return skips the restart, which works because 100 is no
  // multiple of 40.
  if (bgCount % kBlinkFrames == 0) {
    bg->shown = !bg->shown;
    return;
  }
  if (bgCount >= kBlinkCycleFrames) bgCount = 0;
}

void SurfingScene::goldFishClicked() {
  if (!goldFish->isPlaying()) goldFish->play();
}

void SurfingScene::octopusClicked() {
  octupus->play("Ocotupus_Beach");
  invoke(&SurfingScene::octopusBack, kOctopusBackSeconds);
}

void SurfingScene::octopusBack() {
  octupus->play("Ocotupus_back_Beach");
  invoke(&SurfingScene::octopusDefaultState, kOctopusIdleSeconds);
}

void SurfingScene::octopusDefaultState() { octupus->play("Ocotupus_idel_Beach"); }

void SurfingScene::reflect(engine::TypeInfo<SurfingScene>& t) {
  t.field("bg", &SurfingScene::bg)
      .field("goldFish", &SurfingScene::goldFish)
      .field("octupus", &SurfingScene::octupus)
      .method("GoldFishClicked", &SurfingScene::goldFishClicked)
      .method("OctupusClicked", &SurfingScene::octopusClicked)
      .method("OctupusBack", &SurfingScene::octopusBack)
      .method("OcotupusDefaultState", &SurfingScene::octopusDefaultState);
}

TOVENDALE_COMPONENT(SurfingScene);
