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
  std::string_view backendName() const override { return "sdl"; }

 protected:
  void start(VoiceId voice, const Clip& clip, bool loop, float volume) override;

 private:
  struct Voice {
    int channel;
    float volume;
  };
  explicit SdlMixer(int channels);
  Mix_Chunk* chunkFor(const Clip& clip);
  int freeChannel() const;
  // The voice's channel while it still plays on it, else -1.
  int channelOf(VoiceId voice) const;

  std::unordered_map<uint64_t, Mix_Chunk*> chunks_;  // by clip serial
  std::unordered_map<uint64_t, Voice> voices_;
  std::vector<uint64_t> channelVoice_;  // voice id on each channel, 0 when none
};

}  // namespace engine::detail
