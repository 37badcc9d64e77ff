/*
 * Starts, stops and queries one sound for an object by passing the work to the AudioSystem of the
 * object's world. The source keeps just a voice id; play() looks the clip name up afresh on each
 * call, and enabling or disabling the component drives play() and stop(). Without a world or audio
 * system, playing does nothing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Translation.h"
#include "engine/core/World.h"

namespace engine {
namespace {

AudioSystem* systemOf(const Component& c) {
  World* w = c.gameObject().world();
  return w ? w->system<AudioSystem>() : nullptr;
}

}  // namespace

void AudioSource::reflect(TypeInfo<AudioSource>& t) {
  t.field("clip", &AudioSource::clip)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("loop", &AudioSource::loop)
      .field("volume", &AudioSource::volume)
      .range(0, 1)
      .field("mute", &AudioSource::mute)
      .method("Play", &AudioSource::play)
      .method("Stop", &AudioSource::stop);
}

void AudioSource::play() {
  AudioSystem* audio = systemOf(*this);
  if (!audio) return;
  // Comes before the checks below, so a play() that is then refused still silences the previous
  // sound.
  stop();
  if (!isActiveAndEnabled()) {
    log("audio: '" + gameObject().path() + "' is inactive; '" + clip.name + "' not played");
    return;
  }
  if (!clip) return;
  const Clip* found = audio->library().find(clip.name, World::current().translation().language());
  if (!found) {
    logError("audio", "AudioSource on '" + gameObject().path() + "': no clip named '" + clip.name + "'");
    return;
  }
  voice_ = audio->play(*this, *found);
}

void AudioSource::stop() {
  if (!voice_) return;
  if (AudioSystem* audio = systemOf(*this)) audio->stop(voice_);
  // Clearing the id lets isPlaying() answer false without asking the system.
  voice_ = {};
}

bool AudioSource::isPlaying() const {
  AudioSystem* audio = voice_ ? systemOf(*this) : nullptr;
  return audio && audio->isPlaying(voice_);
}

float AudioSource::effectiveVolume() const {
  // Written as a negated comparison so that a NaN volume also counts as silence.
  if (mute || !(volume > 0)) return 0;
  AudioSystem* audio = systemOf(*this);
  if (!audio) return volume > 1 ? 1 : volume;
  // A volume of 1.5 counts as 1; with master volume 0.5 and music level 0.5, a music source gets
  // 0.25 and another source 0.5.
  return (volume > 1 ? 1 : volume) * audio->masterVolume() * (music_ ? audio->musicLevel() : 1);
}

void AudioSource::onEnable() {
  if (playOnAwake && clip) play();
}

void AudioSource::onDisable() { stop(); }

TOVENDALE_COMPONENT(AudioSource);

}  // namespace engine
