// BucketSoundController — a sand bucket that sounds when sand goes in or comes out; the
// scene's buttons or animations call its two handlers.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class BucketSoundController : public engine::Behaviour {
 public:
  engine::AudioClip sand1, sand2;            // sand going in / coming out
  engine::Ref<engine::AudioSource> myAudio;  // own audio source (run time)

  void awake() override;
  void sandInPlay();
  void sandOutPlay();

  static void reflect(engine::TypeInfo<BucketSoundController>& t);

 private:
  void play(const engine::AudioClip& clip);
};
