/*
 * Connects audio sources to the clip library and the mixer, both created on first use. A play
 * brings the mixer's clock up to game time, starts a voice, records the sound and lists the source
 * in `sounding_`. From then on animate() passes on volume changes and drops sources whose voice
 * has ended. The list holds raw pointers, so componentDestroyed() has to remove a source before it
 * goes away.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr size_t kPlayedSoundsKept = 4096;

bool clipExists(std::string_view name) {
  if (!World::exists()) return false;
  AudioSystem* audio = World::current().system<AudioSystem>();
  return audio && audio->library().find(name) != nullptr;
}

// The comma expression runs the registration during static initialisation; `true` merely gives the
// constant a value.
const bool kClipKindRegistered = (assets::registerKind("clip", clipExists), true);

bool dummyAudioDriver() {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  return driver && std::strcmp(driver, "dummy") == 0;
}

}  // namespace

AudioSystem::AudioSystem() = default;

AudioSystem::~AudioSystem() = default;

const AudioLibrary& AudioSystem::library() {
  if (library_) return *library_;
  library_ = std::make_unique<AudioLibrary>();
  const auto& content = world().contentDir();
  library_->loadFolder(content / "sounds", content);
  return *library_;
}

AudioMixer& AudioSystem::mixer() {
  if (mixer_) return *mixer_;
  const char* silentBecause = world().config().headless ? "headless run"
                              : dummyAudioDriver()      ? "no sound device"
                                                        : nullptr;
  mixer_ = openAudioMixer(silentBecause);
  // Starts the clock at the present game time, so time that passed before the mixer opened isn't
  // played into it.
  clockSeconds_ = world().time().time;
  return *mixer_;
}

// Uses `mixer_` rather than mixer(), so pausing never opens a sound device just to quieten it.
void AudioSystem::pause(bool paused) {
  if (mixer_) mixer_->pauseAll(paused);
}

void AudioSystem::deviceLost() {
  if (mixer_) mixer_->deviceLost();
}

void AudioSystem::deviceAdded() {
  if (mixer_) mixer_->deviceAdded();
}

// Moves the mixer on by the difference alone: from 2.0 to 2.5 it advances 0.5, and a second call
// at the same time does nothing. If mixer() opens the mixer here, it sets `clockSeconds_` before
// the argument is computed, so the first step is 0.
void AudioSystem::syncClock() {
  double now = world().time().time;
  if (now <= clockSeconds_) return;
  mixer().advance(now - clockSeconds_);
  clockSeconds_ = now;
}

VoiceId AudioSystem::play(AudioSource& source, const Clip& clip) {
  // Without this a silent voice would start at the last synced time and end too early.
  syncClock();
  VoiceId voice = mixer().play(clip, source.loop, source.effectiveVolume());
  source.mixedVolume_ = source.effectiveVolume();
  // A source that replays is already listed; a second entry would only repeat its work in
  // animate().
  if (std::find(sounding_.begin(), sounding_.end(), &source) == sounding_.end()) sounding_.push_back(&source);
  std::string path = source.gameObject().path();
  if (trace_) log("sound: " + clip.name() + " on " + path);
  if (played_.size() == kPlayedSoundsKept) played_.pop_front();
  played_.push_back(PlayedSound{clip.name(), std::move(path), world().time().time});
  return voice;
}

bool AudioSystem::isPlaying(VoiceId voice) {
  if (!mixer_) return false;
  // Game time may have moved since the last animate(), and a silent voice ends by the clock.
  syncClock();
  return mixer_->isPlaying(voice);
}

void AudioSystem::stop(VoiceId voice) {
  if (mixer_) mixer_->stop(voice);
}

std::vector<std::string> AudioSystem::playedClips() const {
  std::vector<std::string> clips;
  clips.reserve(played_.size());
  for (const PlayedSound& p : played_) clips.push_back(p.clip);
  return clips;
}

// Limits the level to 0..1; NaN fails the first comparison and gives 0.
void AudioSystem::setMasterVolume(float level) { master_ = level > 0 ? (level < 1 ? level : 1) : 0; }

void AudioSystem::setMusicLevel(float level) { music_ = level > 0 ? (level < 1 ? level : 1) : 0; }

void AudioSystem::animate(float) {
  if (!mixer_) return;
  syncClock();
  std::erase_if(sounding_, [&](AudioSource* source) {
    // This is also where a source stopped by hand leaves the list, since stop() doesn't touch it.
    if (!mixer_->isPlaying(source->voice_)) return true;
    float volume = source->effectiveVolume();
    if (volume != source->mixedVolume_) {
      mixer_->setVolume(source->voice_, volume);
      source->mixedVolume_ = volume;
    }
    return false;
  });
}

void AudioSystem::componentDestroyed(Component& c) {
  auto* source = dynamic_cast<AudioSource*>(&c);
  if (!source) return;
  source->stop();
  std::erase(sounding_, source);
}

AudioSystem& audio() { return *World::current().system<AudioSystem>(); }

void tracePlayedSounds(World& world) {
  if (AudioSystem* audio = world.system<AudioSystem>()) audio->setTrace(true);
}

TOVENDALE_SYSTEM(AudioSystem);

}  // namespace engine
