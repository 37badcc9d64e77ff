#include "engine/audio/detail/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <string_view>

#include "engine/audio/detail/SoundFile.h"
#include "engine/core/Log.h"

namespace engine::detail {
namespace {

constexpr int kChannels = 32;
constexpr int kDeviceFrames = 1024;  // about 23 ms of latency at 44.1 kHz
// Short fades so that cutting a sound off or starting a loop mid-wave never clicks.
constexpr int kStopFadeMs = 15;
constexpr int kLoopFadeInMs = 20;

constexpr int kWaitingChannel = 0;   // what a waiting loop reports as its channel while the device is gone
constexpr uint64_t kRetryMs = 1000;  // how often a lost device is tried again

// Rounds to SDL_mixer's integer scale, whose maximum is 128: 0.3 gives 38.
int mixVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }

// ALSA's own messages ("ALSA lib ... cannot find card '0'") reach stderr while SDL tries its
// drivers on a machine without sound; the game says in one line what it found instead.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

// Only where SDL was built with its ALSA driver (a web page's SDL has none, nor any dlopen).
bool sdlHasAlsa() {
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
    if (std::string_view(SDL_GetAudioDriver(i)) == "alsa") return true;
  return false;
}

void silenceAlsaErrors() {
  if (!sdlHasAlsa()) return;
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(quietAlsa);
  // Kept loaded: SDL's ALSA driver loads the same library and so keeps the quiet handler.
}

}  // namespace

bool SdlMixer::openDevice(std::string& error) {
  // Always this format (SDL converts for the device), so converted clips stay valid when a
  // lost device is opened again.
  if (Mix_OpenAudioDevice(Clip::kSampleRate, AUDIO_S16SYS, 2, kDeviceFrames, nullptr, 0) == 0) return true;
  error = Mix_GetError();
  return false;
}

std::unique_ptr<SdlMixer> SdlMixer::open(std::string& error) {
  silenceAlsaErrors();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (!openDevice(error)) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::unique_ptr<SdlMixer>(new SdlMixer(Mix_AllocateChannels(kChannels)));
}

SdlMixer::SdlMixer(int channels) : channelVoice_(static_cast<size_t>(channels), 0) {}

SdlMixer::~SdlMixer() {
  if (!lost_) Mix_HaltChannel(-1);
  for (auto& [serial, chunk] : chunks_) Mix_FreeChunk(chunk);
  for (Mix_Chunk* chunk : resumed_) Mix_FreeChunk(chunk);
  if (!lost_) Mix_CloseAudio();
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
  if (lost_) return it->second.loop ? kWaitingChannel : -1;
  int ch = it->second.channel;
  return channelVoice_[ch] == voice.value && Mix_Playing(ch) ? ch : -1;
}

void SdlMixer::start(VoiceId voice, const Clip& clip, bool loop, float volume) {
  if (lost_) {
    // A loop waits for the device; an effect played into no device is simply not heard.
    if (loop) voices_[voice.value] = Voice{kWaitingChannel, volume, &clip, loop, SDL_GetTicks64()};
    return;
  }
  Mix_Chunk* chunk = chunkFor(clip);
  if (!chunk) return;
  int ch = freeChannel();
  if (ch < 0) {
    logError("audio",
             "all " + std::to_string(channelVoice_.size()) + " channels busy; clip '" + clip.name() + "' not played");
    return;
  }
  Mix_Volume(ch, mixVolume(volume));
  int started = loop ? Mix_FadeInChannel(ch, chunk, -1, kLoopFadeInMs) : Mix_PlayChannel(ch, chunk, 0);
  if (started < 0) {
    logError("audio", "clip '" + clip.name() + "' not played: " + Mix_GetError());
    return;
  }
  channelVoice_[ch] = voice.value;
  voices_[voice.value] = Voice{ch, volume, &clip, loop, SDL_GetTicks64()};
}

void SdlMixer::stop(VoiceId voice) {
  int ch = channelOf(voice);
  voices_.erase(voice.value);
  if (ch < 0 || lost_) return;
  Mix_FadeOutChannel(ch, kStopFadeMs);
  channelVoice_[ch] = 0;
}

bool SdlMixer::isPlaying(VoiceId voice) const { return channelOf(voice) >= 0; }

void SdlMixer::setVolume(VoiceId voice, float volume) {
  int ch = channelOf(voice);
  if (ch < 0) return;
  volume = clampVolume(volume);
  if (!lost_) Mix_Volume(ch, mixVolume(volume));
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
  if (lost_) return voices_.clear();
  for (int ch = 0; ch < static_cast<int>(channelVoice_.size()); ++ch) {
    if (channelVoice_[ch] != 0 && Mix_Playing(ch)) Mix_FadeOutChannel(ch, kStopFadeMs);
    channelVoice_[ch] = 0;
  }
  voices_.clear();
}

void SdlMixer::advance(double) {
  if (lost_ && SDL_GetTicks64() >= nextTryMs_ && !reopen()) nextTryMs_ = SDL_GetTicks64() + kRetryMs;
  std::erase_if(voices_, [&](const auto& item) { return channelOf(VoiceId{item.first}) < 0; });
}

void SdlMixer::pauseAll(bool paused) {
  paused_ = paused;
  if (lost_) return;
  if (paused) Mix_Pause(-1);
  else Mix_Resume(-1);
}

void SdlMixer::deviceLost() {
  if (lost_) return;
  log("audio: the sound device went away; sound comes back when it does");
  lost_ = true;
  nextTryMs_ = SDL_GetTicks64() + kRetryMs;
  std::erase_if(voices_, [](const auto& item) { return !item.second.loop; });
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  std::fill(channelVoice_.begin(), channelVoice_.end(), 0);
}

bool SdlMixer::reopen() {
  std::string error;
  if (!openDevice(error)) return false;
  lost_ = false;
  channelVoice_.assign(static_cast<size_t>(Mix_AllocateChannels(kChannels)), 0);
  for (auto& [id, voice] : voices_) resume(id, voice);
  if (paused_) Mix_Pause(-1);
  log("audio: the sound device is back");
  return true;
}

// A loop started at its rotation by the time it has played sounds exactly as the loop would
// have gone on: music picks up where it was, not from its beginning.
void SdlMixer::resume(uint64_t id, Voice& voice) {
  auto samples = voice.clip->samples();
  int ch = freeChannel();
  if (samples.empty() || ch < 0) return;
  uint64_t playedMs = SDL_GetTicks64() - voice.startedMs;
  size_t offset = static_cast<size_t>(playedMs * Clip::kSampleRate / 1000 % samples.size());
  std::vector<int16_t> rotated(samples.begin() + static_cast<std::ptrdiff_t>(offset), samples.end());
  rotated.insert(rotated.end(), samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(offset));
  std::vector<uint8_t> image = wavImage(rotated.data(), rotated.size());
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(image.data(), static_cast<int>(image.size())), 1);
  if (!chunk) return;
  resumed_.push_back(chunk);
  Mix_Volume(ch, mixVolume(voice.volume));
  if (Mix_FadeInChannel(ch, chunk, -1, kLoopFadeInMs) < 0) return;
  channelVoice_[ch] = id;
  voice.channel = ch;
}

}  // namespace engine::detail
