#include "characters/CarrySound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"

void CarrySound::whileCarried() {
  if (auto* sound = part<engine::AudioSource>(gameObject(), "AudioSource"); sound && !sound->isPlaying()) sound->play();
}

void CarrySound::reflect(engine::TypeInfo<CarrySound>&) {}

TOVENDALE_COMPONENT_NAMED(CarrySound, "RepeatSoundWhileCarried");
