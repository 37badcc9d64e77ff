/*
 * Answers the animation events of a leaping fish by switching two splash images, the parent's
 * image and a sound. The on and off handlers only change whether a picture is drawn; the frames
 * inside it come from startSplashAnimation, which steps both splash images through the same list
 * at once. Visibility and frames are independent, so a splash is seen moving only when both kinds
 * of event arrive.
 */
#include "scenes/surfing/SeaFishWaterSplashController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace {
constexpr float kSplashFrameSeconds = 0.1f;
}  // namespace

void SeaFishWaterSplashController::fishOutSplashOn() { waterSplashOut->shown = true; }

void SeaFishWaterSplashController::fishOutSplashOff() { waterSplashOut->shown = false; }

void SeaFishWaterSplashController::fishInSplashOn() {
  waterSplashIn->shown = true;
  playWaterSplashSound();
}

void SeaFishWaterSplashController::fishInSplashOff() { waterSplashIn->shown = false; }

// The sound is optional: without an AudioSource on this object the splash is silent.
void SeaFishWaterSplashController::playWaterSplashSound() {
  if (auto* splash = gameObject().getComponent<engine::AudioSource>()) splash->play();
}

void SeaFishWaterSplashController::switchParentImageOff() { showParentImage(false); }

void SeaFishWaterSplashController::switchParentImageOn() { showParentImage(true); }

// The image is required, unlike the sound: a missing parent and a parent without an image end in
// the same MissingReference.
void SeaFishWaterSplashController::showParentImage(bool shown) {
  engine::Transform* parent = transform().parent();
  auto* image = parent ? parent->gameObject().getComponent<engine::Image>() : nullptr;
  if (!image) throw engine::MissingReference("the parent of '" + gameObject().path() + "' has no image");
  image->shown = shown;
}

void SeaFishWaterSplashController::startSplashAnimation() { startRoutine(splash()); }

engine::Routine<> SeaFishWaterSplashController::splash() {
  // front() on an empty vector is undefined, so an empty list must end the routine here.
  if (waterSplash.empty()) co_return;
  waterSplashOut->sprite = waterSplash.front();
  waterSplashIn->sprite = waterSplash.front();
  // The loop begins with the frame already set above, which therefore stays for two waits: with
  // three frames the sprite changes after about 0.2 s and 0.3 s, and the last frame remains.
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
      .method("FishOutSplashOn", &S::fishOutSplashOn)
      .method("FishOutSplashOff", &S::fishOutSplashOff)
      .method("FishInSplashOn", &S::fishInSplashOn)
      .method("FishInSplashOff", &S::fishInSplashOff)
      .method("PlayWaterSplashSound", &S::playWaterSplashSound)
      .method("SwitchParentImageOff", &S::switchParentImageOff)
      .method("SwitchParentImageOn", &S::switchParentImageOn)
      .method("StartSplashAnimation", &S::startSplashAnimation);
}

TOVENDALE_COMPONENT(SeaFishWaterSplashController);
