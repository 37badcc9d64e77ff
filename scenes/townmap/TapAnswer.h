// TapAnswer — a picture that answers a tap with its own sound and a springy jolt of its
// scale, for things in a scene that have nothing else to do when the child taps them.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class TapAnswer : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> sound;  // none: the jolt alone
  float punch = 0.2f;                      // scale units added at the jolt's peak
  float seconds = 0.5f;                    // the jolt and its settling

  // Bound to the picture's button.
  void answer();

  static void reflect(engine::TypeInfo<TapAnswer>& t);
};
