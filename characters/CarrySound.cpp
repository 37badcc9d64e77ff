/*
 * Polls the object's AudioSource on every carry frame and plays it whenever it is silent, so the
 * first carry frame starts the sound too.
 */
#include "characters/CarrySound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"

void CarrySound::whileCarried() {
  if (auto* sound = part<engine::AudioSource>(gameObject(), "AudioSource"); sound && !sound->isPlaying()) sound->play();
}

std::string CarrySound::validate() const { return needs<engine::AudioSource>(&gameObject(), "an AudioSource"); }

void CarrySound::reflect(engine::TypeInfo<CarrySound>&) {}

TOVENDALE_COMPONENT_NAMED(CarrySound, "RepeatSoundWhileCarried");
