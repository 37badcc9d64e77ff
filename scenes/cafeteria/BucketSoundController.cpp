/*
 * Plays one of two sand clips through the audio source on its own object. awake fetches that
 * source, so it has to run before either handler is called.
 */
#include "scenes/cafeteria/BucketSoundController.h"

#include "engine/core/Reflection.h"

void BucketSoundController::awake() {
  myAudio = gameObject().getComponent<engine::AudioSource>();
  myAudio.setFieldName("myAudio");
}

void BucketSoundController::sandInPlay() { play(sand1); }
void BucketSoundController::sandOutPlay() { play(sand2); }

// Both handlers share the one source, so a new sound replaces the clip of the previous one.
void BucketSoundController::play(const engine::AudioClip& clip) {
  myAudio->clip = clip;
  myAudio->play();
}

void BucketSoundController::reflect(engine::TypeInfo<BucketSoundController>& t) {
  t.field("sand1", &BucketSoundController::sand1)
      .field("sand2", &BucketSoundController::sand2)
      .method("SandInPlay", &BucketSoundController::sandInPlay)
      .method("SandOutPlay", &BucketSoundController::sandOutPlay);
}

TOVENDALE_COMPONENT(BucketSoundController);
