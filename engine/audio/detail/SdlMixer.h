// The SDL_mixer backend: one mixer channel per voice, clips converted to the device's
// format once and kept.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioMixer.h"

struct Mix_Chunk;

namespace engine::detail {

class SdlMixer final : public AudioMixer {
 public:
  // Opens the default audio device; nullptr, with the reason in `error`, when it cannot.
  static std::unique_ptr<SdlMixer> open(std::string& error);
  ~SdlMixer() override;
  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;

  void stop(VoiceId voice) override;
  bool isPlaying(VoiceId voice) const override;
  void setVolume(VoiceId voice, float volume) override;
  float volume(VoiceId voice) const override;
  size_t playingCount() const override;
  void stopAll() override;
  void advance(double seconds) override;
  void pauseAll(bool paused) override;
  void deviceLost() override;
  void deviceAdded() override { nextTryMs_ = 0; }
  std::string_view backendName() const override { return "sdl"; }

 protected:
  void start(VoiceId voice, const Clip& clip, bool loop, float volume) override;

 private:
  struct Voice {
    int channel;
    float volume;
    const Clip* clip;
    bool loop;
    uint64_t startedMs;  // SDL_GetTicks64() at the start, for where a loop has got to
  };
  explicit SdlMixer(int channels);
  static bool openDevice(std::string& error);
  Mix_Chunk* chunkFor(const Clip& clip);
  // Opens the device again after a loss and restarts the looping voices where they were.
  bool reopen();
  void resume(uint64_t id, Voice& voice);
  int freeChannel() const;
  // The voice's channel while it still plays on it, else -1.
  int channelOf(VoiceId voice) const;

  std::unordered_map<uint64_t, Mix_Chunk*> chunks_;  // by clip serial
  std::unordered_map<uint64_t, Voice> voices_;
  std::vector<uint64_t> channelVoice_;  // voice id on each channel, 0 when none
  std::vector<Mix_Chunk*> resumed_;     // loops restarted mid-way, freed with the mixer
  bool lost_ = false;                   // the device went away; voices_ wait for a new one
  bool paused_ = false;
  uint64_t nextTryMs_ = 0;
};

}  // namespace engine::detail
