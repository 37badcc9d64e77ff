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
  if (bgCount % kBlinkFrames == 0) {
    bg->shown = !bg->shown;
    return;
  }
  if (bgCount >= kBlinkCycleFrames) bgCount = 0;
}

void SurfingScene::GoldFishClicked() {
  if (!goldFish->isPlaying()) goldFish->play();
}

void SurfingScene::OctupusClicked() {
  octupus->play("Ocotupus_Beach");
  invoke(&SurfingScene::OctupusBack, kOctopusBackSeconds);
}

void SurfingScene::OctupusBack() {
  octupus->play("Ocotupus_back_Beach");
  invoke(&SurfingScene::OcotupusDefaultState, kOctopusIdleSeconds);
}

void SurfingScene::OcotupusDefaultState() { octupus->play("Ocotupus_idel_Beach"); }

void SurfingScene::reflect(engine::TypeInfo<SurfingScene>& t) {
  t.field("bg", &SurfingScene::bg)
      .field("goldFish", &SurfingScene::goldFish)
      .field("octupus", &SurfingScene::octupus)
      .method("GoldFishClicked", &SurfingScene::GoldFishClicked)
      .method("OctupusClicked", &SurfingScene::OctupusClicked)
      .method("OctupusBack", &SurfingScene::OctupusBack)
      .method("OcotupusDefaultState", &SurfingScene::OcotupusDefaultState);
}

TOVENDALE_COMPONENT(SurfingScene);
