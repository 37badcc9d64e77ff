// SilentMixer — the backend for headless runs and tests: plays nothing, but each voice
// lasts exactly its clip's duration on a clock moved by advance().
#pragma once

#include <unordered_map>

#include "engine/audio/AudioMixer.h"

namespace engine {

class SilentMixer final : public AudioMixer {
 public:
  void stop(VoiceId voice) override;
  bool isPlaying(VoiceId voice) const override;
  void setVolume(VoiceId voice, float volume) override;
  float volume(VoiceId voice) const override;
  size_t playingCount() const override;
  void stopAll() override { voices_.clear(); }
  void advance(double seconds) override;
  std::string_view backendName() const override { return "silent"; }
  // Seconds the clock has been advanced since the mixer was made.
  double nowSeconds() const { return nowSeconds_; }

 protected:
  void start(VoiceId voice, const Clip& clip, bool loop, float volume) override;

 private:
  struct Voice {
    double endSeconds;  // infinite for a loop
    float volume;
  };
  const Voice* playing(VoiceId voice) const;

  std::unordered_map<uint64_t, Voice> voices_;
  double nowSeconds_ = 0;
};

}  // namespace engine
