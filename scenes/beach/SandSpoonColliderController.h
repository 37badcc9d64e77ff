// SandSpoonColliderController — the scoop of the sand spoon: dipped into the sand pile it
// comes up full, and it makes the pouring sound when a bucket takes its sand.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Image.h"

class SandSpoonColliderController : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> spoonSand;  // the sand lying on the spoon; shown while full
  engine::Ref<engine::AudioSource> myAudio;
  engine::AudioClip sandIn, sandOut;

  // Plays the pouring sound (called by the bucket that took the sand).
  void pourSandOut();

  void onTriggerEnter(engine::BoxCollider2D& other) override;
  static void reflect(engine::TypeInfo<SandSpoonColliderController>& t);
};
