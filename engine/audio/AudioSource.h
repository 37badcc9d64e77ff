// AudioSource — plays one clip at a time from an object: the scene's effects player, a
// tap's running water, the background music.
//
// A new play() cuts off the source's own previous play. The sound stops when the source is
// disabled, its object deactivated or destroyed (so a scene's sounds end with the scene;
// a source on a persistent object plays on across scene changes).
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/ReflectionFwd.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioClip clip;
  bool playOnAwake = true;  // play each time the source becomes active
  bool loop = false;
  float volume = 1;   // 0..1
  bool mute = false;  // keeps playing, unheard

  // Plays `clip` from its start; nothing (logged) when the clip is unknown or the source inactive.
  void play();
  // Stops the sound; the clip stays set.
  void stop();
  // True while the clip sounds: its duration after play(), or until stopped when looping.
  bool isPlaying() const;
  // The volume the mixer uses now: 0 when muted, else `volume` within 0..1 times the
  // world's master volume (and its music level, for music).
  float effectiveVolume() const;
  // Whether the source plays music, which a world can make softer than the sounds.
  void setMusic(bool music) { music_ = music; }
  bool isMusic() const { return music_; }
  // The mixer voice of the latest play; empty before the first.
  VoiceId voice() const { return voice_; }

  void onEnable() override;
  void onDisable() override;

  static void reflect(TypeInfo<AudioSource>& t);

 private:
  friend class AudioSystem;
  VoiceId voice_;
  float mixedVolume_ = -1;  // the volume last given to the mixer
  bool music_ = false;
};

}  // namespace engine
