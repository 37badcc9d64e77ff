#include "scenes/surfing/SeaFishWaterSplashController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace {
constexpr float kSplashFrameSeconds = 0.1f;
}  // namespace

void SeaFishWaterSplashController::FishOutSplashOn() { waterSplashOut->shown = true; }

void SeaFishWaterSplashController::FishOutSplashOff() { waterSplashOut->shown = false; }

void SeaFishWaterSplashController::FishInSplashOn() {
  waterSplashIn->shown = true;
  PlayWaterSplashSound();
}

void SeaFishWaterSplashController::FishInSplashOff() { waterSplashIn->shown = false; }

void SeaFishWaterSplashController::PlayWaterSplashSound() {
  if (auto* splash = gameObject().getComponent<engine::AudioSource>()) splash->play();
}

void SeaFishWaterSplashController::SwitchParentImageOff() { showParentImage(false); }

void SeaFishWaterSplashController::SwitchParentImageOn() { showParentImage(true); }

void SeaFishWaterSplashController::showParentImage(bool shown) {
  engine::Transform* parent = transform().parent();
  auto* image = parent ? parent->gameObject().getComponent<engine::Image>() : nullptr;
  if (!image) throw engine::MissingReference("the parent of '" + gameObject().path() + "' has no image");
  image->shown = shown;
}

void SeaFishWaterSplashController::StartSplashAnimation() { startRoutine(Splash()); }

engine::Routine<> SeaFishWaterSplashController::Splash() {
  if (waterSplash.empty()) co_return;
  waterSplashOut->sprite = waterSplash.front();
  waterSplashIn->sprite = waterSplash.front();
  for (const engine::Sprite& frame : waterSplash) {
    co_await engine::wait(kSplashFrameSeconds);
    waterSplashOut->sprite = frame;
    waterSplashIn->sprite = frame;
  }
}

void SeaFishWaterSplashController::reflect(engine::TypeInfo<SeaFishWaterSplashController>& t) {
  using S = SeaFishWaterSplashController;
  t.field("waterSplashOut", &S::waterSplashOut)
      .field("waterSplashIn", &S::waterSplashIn)
      .field("waterSplash", &S::waterSplash)
      .method("FishOutSplashOn", &S::FishOutSplashOn)
      .method("FishOutSplashOff", &S::FishOutSplashOff)
      .method("FishInSplashOn", &S::FishInSplashOn)
      .method("FishInSplashOff", &S::FishInSplashOff)
      .method("PlayWaterSplashSound", &S::PlayWaterSplashSound)
      .method("SwitchParentImageOff", &S::SwitchParentImageOff)
      .method("SwitchParentImageOn", &S::SwitchParentImageOn)
      .method("StartSplashAnimation", &S::StartSplashAnimation);
}

TOVENDALE_COMPONENT(SeaFishWaterSplashController);
