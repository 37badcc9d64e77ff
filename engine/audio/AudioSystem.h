// AudioSystem — the world's sound: the clips of content/sounds, the mixer, and a record
// of every play for tests and the --trace printer.
//
// Headless worlds (and SDL_AUDIODRIVER=dummy) use the silent mixer, whose clock follows
// game time, so a clip "plays" for exactly its duration; windowed worlds open the device.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/System.h"

namespace engine {

class AudioSource;

struct PlayedSound {
  std::string clip;
  std::string objectPath;  // the object of the source that played it
  double gameSeconds;      // game time of the play
};

class AudioSystem final : public System {
 public:
  AudioSystem();
  ~AudioSystem() override;

  // The clips of the world's content folder, loaded on first use.
  const AudioLibrary& library();
  // The mixer, opened on first use.
  AudioMixer& mixer();
  // Starts `clip` for `source` (its previous voice already stopped) and records the play.
  VoiceId play(AudioSource& source, const Clip& clip);
  // True while `voice` sounds, at the current game time.
  bool isPlaying(VoiceId voice);
  void stop(VoiceId voice);

  // The plays so far, oldest first (at most the last 4096).
  const std::deque<PlayedSound>& playedSounds() const { return played_; }
  // Clip names of the plays so far, oldest first.
  std::vector<std::string> playedClips() const;
  void clearPlayedSounds() { played_.clear(); }
  // Writes a log line "sound: <clip> on <path>" for every play from now on.
  void setTrace(bool on) { trace_ = on; }

  // The level every source's volume is scaled by (0..1; the parents' volume and mute).
  // Playing voices follow at the next animate.
  void setMasterVolume(float level);
  float masterVolume() const { return master_; }
  // The level music sources are scaled by besides (0..1): music softer than the sounds.
  void setMusicLevel(float level);
  float musicLevel() const { return music_; }

  // Holds every sound where it is, or lets them go on (a minimised window is quiet).
  void pause(bool paused);
  // The sound device went away; the mixer opens one again when it can (see AudioMixer).
  void deviceLost();
  // An output device appeared; a lost one is tried again at once.
  void deviceAdded();

  void animate(float seconds) override;
  void componentDestroyed(Component& c) override;

 private:
  void syncClock();

  std::unique_ptr<AudioLibrary> library_;
  std::unique_ptr<AudioMixer> mixer_;
  std::vector<AudioSource*> sounding_;  // sources with a voice; removed when destroyed
  std::deque<PlayedSound> played_;
  double clockSeconds_ = 0;
  bool trace_ = false;
  float master_ = 1;
  float music_ = 1;
};

// The current world's audio system.
AudioSystem& audio();
// Makes `world` log every sound it plays (the --trace printer shows them with game time).
void tracePlayedSounds(World& world);

}  // namespace engine
