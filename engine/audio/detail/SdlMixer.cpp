/*
 * Plays voices on a fixed set of SDL_mixer channels. voices_ maps a voice to its channel and
 * channelVoice_ maps a channel back to its latest voice, with 0 for none; a voice counts as
 * playing only while both agree and the channel is active. Clips are converted to chunks once and
 * cached by serial.
 */
#include "engine/audio/detail/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/detail/SoundFile.h"
#include "engine/core/Log.h"

namespace engine::detail {
namespace {

constexpr int kChannels = 32;
constexpr int kDeviceFrames = 1024;  // about 23 ms of latency at 44.1 kHz
// Short fades so that cutting a sound off or starting a loop mid-wave never clicks.
constexpr int kStopFadeMs = 15;
constexpr int kLoopFadeInMs = 20;

// Rounds to SDL_mixer's integer scale, whose maximum is 128: 0.3 gives 38.
int mixVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

// Each failure undoes the steps that had succeeded, so on null nothing stays open and error says
// why.
std::unique_ptr<SdlMixer> SdlMixer::open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudioDevice(Clip::kSampleRate, AUDIO_S16SYS, 2, kDeviceFrames, nullptr, 0) != 0) {
    error = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::unique_ptr<SdlMixer>(new SdlMixer(Mix_AllocateChannels(kChannels)));
}

SdlMixer::SdlMixer(int channels) : channelVoice_(static_cast<size_t>(channels), 0) {}

SdlMixer::~SdlMixer() {
  // Channels must be silent before the chunks they read from are freed, and the chunks go before
  // the device is closed.
  Mix_HaltChannel(-1);
  for (auto& [serial, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixer::chunkFor(const Clip& clip) {
  if (auto it = chunks_.find(clip.serial()); it != chunks_.end()) return it->second;
  auto samples = clip.samples();
  if (samples.empty()) return nullptr;
  std::vector<uint8_t> image = wavImage(samples.data(), samples.size());
  // The chunk holds its own converted copy of the samples, so image may go away on return.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(image.data(), static_cast<int>(image.size())), 1);
  if (!chunk) logError("audio", "clip '" + clip.name() + "': the mixer refused it: " + Mix_GetError());
  // A refused clip is cached as null, so the error is logged once rather than at each play.
  chunks_[clip.serial()] = chunk;
  return chunk;
}

int SdlMixer::freeChannel() const {
  for (int ch = 0; ch < static_cast<int>(channelVoice_.size()); ++ch)
    if (!Mix_Playing(ch)) return ch;
  return -1;
}

int SdlMixer::channelOf(VoiceId voice) const {
  auto it = voices_.find(voice.value);
  if (it == voices_.end()) return -1;
  int ch = it->second.channel;
  // Channels are reused: if voice 7 ended on channel 3 and voice 9 took it over, channelVoice_[3]
  // is 9 and voice 7 gives -1.
  return channelVoice_[ch] == voice.value && Mix_Playing(ch) ? ch : -1;
}

void SdlMixer::start(VoiceId voice, const Clip& clip, bool loop, float volume) {
  Mix_Chunk* chunk = chunkFor(clip);
  if (!chunk) return;
  int ch = freeChannel();
  if (ch < 0) {
    logError("audio",
             "all " + std::to_string(channelVoice_.size()) + " channels busy; clip '" + clip.name() + "' not played");
    return;
  }
  // Set before starting, so the sound doesn't begin at the level left by the channel's previous
  // voice.
  Mix_Volume(ch, mixVolume(volume));
  int started = loop ? Mix_FadeInChannel(ch, chunk, -1, kLoopFadeInMs) : Mix_PlayChannel(ch, chunk, 0);
  if (started < 0) {
    logError("audio", "clip '" + clip.name() + "' not played: " + Mix_GetError());
    return;
  }
  channelVoice_[ch] = voice.value;
  voices_[voice.value] = Voice{ch, volume};
}

void SdlMixer::stop(VoiceId voice) {
  int ch = channelOf(voice);
  voices_.erase(voice.value);
  if (ch < 0) return;
  Mix_FadeOutChannel(ch, kStopFadeMs);
  // The voice reads as stopped at once, while freeChannel() still skips the channel until its fade
  // is over.
  channelVoice_[ch] = 0;
}

bool SdlMixer::isPlaying(VoiceId voice) const { return channelOf(voice) >= 0; }

void SdlMixer::setVolume(VoiceId voice, float volume) {
  int ch = channelOf(voice);
  if (ch < 0) return;
  volume = clampVolume(volume);
  Mix_Volume(ch, mixVolume(volume));
  voices_[voice.value].volume = volume;
}

float SdlMixer::volume(VoiceId voice) const { return channelOf(voice) >= 0 ? voices_.at(voice.value).volume : 0; }

size_t SdlMixer::playingCount() const {
  size_t count = 0;
  for (const auto& [id, voice] : voices_)
    if (channelOf(VoiceId{id}) >= 0) ++count;
  return count;
}

void SdlMixer::stopAll() {
  for (int ch = 0; ch < static_cast<int>(channelVoice_.size()); ++ch) {
    // Channels already fading from an earlier stop() have voice 0 and are left to finish.
    if (channelVoice_[ch] != 0 && Mix_Playing(ch)) Mix_FadeOutChannel(ch, kStopFadeMs);
    channelVoice_[ch] = 0;
  }
  voices_.clear();
}

void SdlMixer::advance(double) {
  // The device keeps its own time, so the seconds are ignored; this only clears out voices that
  // have ended.
  std::erase_if(voices_, [&](const auto& item) { return channelOf(VoiceId{item.first}) < 0; });
}

}  // namespace engine::detail
