/*
 * Simulates playback by giving each voice an end time on a clock that moves only in advance(). A
 * voice sounds while the clock is before that end, whether or not its entry has been removed yet.
 */
#include "engine/audio/SilentMixer.h"

#include <cassert>
#include <limits>

namespace engine {

void SilentMixer::start(VoiceId voice, const Clip& clip, bool loop, float volume) {
  // An empty clip must not loop, or it would count as playing forever. With the clock at 2.0, a
  // 1.5 s clip ends at 3.5 and is already over at exactly 3.5.
  bool endless = loop && clip.frameCount() > 0;
  double end = endless ? std::numeric_limits<double>::infinity() : nowSeconds_ + clip.durationSeconds();
  voices_[voice.value] = Voice{end, volume};
}

const SilentMixer::Voice* SilentMixer::playing(VoiceId voice) const {
  auto it = voices_.find(voice.value);
  if (it == voices_.end() || nowSeconds_ >= it->second.endSeconds) return nullptr;
  return &it->second;
}

void SilentMixer::stop(VoiceId voice) { voices_.erase(voice.value); }

bool SilentMixer::isPlaying(VoiceId voice) const { return playing(voice) != nullptr; }

void SilentMixer::setVolume(VoiceId voice, float volume) {
  if (playing(voice)) voices_[voice.value].volume = clampVolume(volume);
}

float SilentMixer::volume(VoiceId voice) const {
  const Voice* v = playing(voice);
  return v ? v->volume : 0;
}

size_t SilentMixer::playingCount() const {
  size_t count = 0;
  // Compares times rather than using the map's size, since a zero-length voice stays in the map
  // until the next advance().
  for (const auto& [id, voice] : voices_)
    if (nowSeconds_ < voice.endSeconds) ++count;
  return count;
}

void SilentMixer::advance(double seconds) {
  assert(seconds >= 0 && "the clock only moves forward");
  nowSeconds_ += seconds;
  std::erase_if(voices_, [&](const auto& item) { return nowSeconds_ >= item.second.endSeconds; });
}

}  // namespace engine
