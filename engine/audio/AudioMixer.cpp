/*
 * Holds what both backends share: volume clamping, voice ids, the play listener and the choice of
 * backend, which always yields a mixer, silent if need be.
 */
#include "engine/audio/AudioMixer.h"

#include <string>

#include "engine/audio/SilentMixer.h"
#include "engine/audio/detail/SdlMixer.h"
#include "engine/core/Log.h"

namespace engine {

float AudioMixer::clampVolume(float volume) {
  if (!(volume > 0)) return 0;
  return volume > 1 ? 1 : volume;
}

// Ids count up from 1, leaving 0 for no voice. The listener runs after start(), so it hears of a
// voice already handed to the backend.
VoiceId AudioMixer::play(const Clip& clip, bool loop, float volume) {
  VoiceId voice{++lastVoice_};
  volume = clampVolume(volume);
  start(voice, clip, loop, volume);
  if (listener_) listener_(PlayEvent{clip, voice, loop, volume});
  return voice;
}

std::unique_ptr<AudioMixer> openAudioMixer(const char* silentBecause) {
  if (silentBecause) {
    log(std::string("audio: ") + silentBecause + "; sounds are silent");
    return std::make_unique<SilentMixer>();
  }
  std::string error;
  if (auto device = detail::SdlMixer::open(error)) return device;
  logError("audio", "cannot open an audio device (" + error + "); sounds are silent");
  return std::make_unique<SilentMixer>();
}

}  // namespace engine
