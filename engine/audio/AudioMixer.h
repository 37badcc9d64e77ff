// AudioMixer — plays clips on voices. Two backends: SDL_mixer on a real audio device, and a
// silent mixer (headless runs, tests) that plays nothing but keeps each voice for exactly
// its clip's length against a clock the caller advances.
//
// Voices are independent: stopping one never touches another, so a music voice started
// once keeps playing across scene changes for as long as nobody stops it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/audio/Clip.h"

namespace engine {

// A playing (or finished) voice. Ids are never reused; the default id names no voice.
struct VoiceId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(VoiceId, VoiceId) = default;
};

// One play, as told to the play listener; valid only during the call.
struct PlayEvent {
  const Clip& clip;
  VoiceId voice;
  bool loop;
  float volume;  // 0..1
};

class AudioMixer {
 public:
  virtual ~AudioMixer() = default;

  // Starts `clip` from its beginning at `volume` (0..1); `loop` repeats it until stopped.
  VoiceId play(const Clip& clip, bool loop, float volume);
  // Stops a voice (a few milliseconds' fade on a device); unknown or finished ids are ignored.
  virtual void stop(VoiceId voice) = 0;
  // True while the voice sounds: a clip's length after play, or until stopped when looping.
  virtual bool isPlaying(VoiceId voice) const = 0;
  // Changes a playing voice's volume (0..1).
  virtual void setVolume(VoiceId voice, float volume) = 0;
  // The volume (0..1) of a playing voice; 0 when it is not playing.
  virtual float volume(VoiceId voice) const = 0;
  // Number of voices playing now.
  virtual size_t playingCount() const = 0;
  // Stops every voice.
  virtual void stopAll() = 0;
  // Moves the silent mixer's clock on by `seconds`; a device keeps its own time and ignores it.
  virtual void advance(double seconds) = 0;
  // Holds every voice where it is (true) or lets them go on (false): a minimised game is quiet.
  virtual void pauseAll(bool paused) {}
  // The output device went away (a sound server restarting). A device mixer closes it, opens
  // one again as soon as it can (tried in advance()) and resumes the looping voices where
  // they were; meanwhile they count as playing.
  virtual void deviceLost() {}
  // An output device appeared: a lost one is tried again at once rather than at the next try.
  virtual void deviceAdded() {}
  // "sdl" or "silent".
  virtual std::string_view backendName() const = 0;
  // Called after every play with what was played (the --trace printer, tests); empty to stop.
  void setPlayListener(std::function<void(const PlayEvent&)> listener) { listener_ = std::move(listener); }

 protected:
  // Starts a voice with the id `voice`; `volume` is already within 0..1.
  virtual void start(VoiceId voice, const Clip& clip, bool loop, float volume) = 0;
  // `volume` brought within 0..1 (NaN gives 0).
  static float clampVolume(float volume);

 private:
  std::function<void(const PlayEvent&)> listener_;
  uint64_t lastVoice_ = 0;
};

// The SDL_mixer backend; the silent one when `silentBecause` gives a reason (logged as
// "audio: REASON; sounds are silent"), and, logged as an error, when no audio device opens.
std::unique_ptr<AudioMixer> openAudioMixer(const char* silentBecause = nullptr);

}  // namespace engine
