/*
 * Keeps volume and mute in the preference store and sends the level they make together to a
 * world's audio system. The setters store first and apply after, because applyTo() reads the store
 * again.
 */
#include "play/SoundSettings.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"

namespace {
constexpr const char* kVolumeKey = "MasterVolume";
constexpr const char* kMuteKey = "MasterMute";
}  // namespace

float SoundSettings::volume() {
  float level = engine::prefs().getFloat(kVolumeKey, 1);
  return level >= 0 && level <= 1 ? level : 1;  // a damaged value (NaN too) leaves the sound full
}

bool SoundSettings::muted() { return engine::prefs().getInt(kMuteKey, 0) == 1; }

void SoundSettings::setVolume(float level) {
  engine::prefs().setFloat(kVolumeKey, std::clamp(level, 0.0f, 1.0f));
  apply();
}

void SoundSettings::setMuted(bool muted) {
  engine::prefs().setInt(kMuteKey, muted ? 1 : 0);
  apply();
}

void SoundSettings::apply() {
  if (engine::World::exists()) applyTo(engine::World::current());
}

void SoundSettings::applyTo(engine::World& world) {
  // Mute sends 0 but leaves the stored volume alone, so with 0.4 stored, unmuting brings back 0.4.
  if (auto* audio = world.system<engine::AudioSystem>()) audio->setMasterVolume(muted() ? 0 : volume());
}

// applied_ belongs to one world's system, so a new world takes the stored level at its first input
// step.
void SoundSettings::input() {
  if (applied_) return;
  applied_ = true;
  applyTo(world());
}

TOVENDALE_SYSTEM(SoundSettings);
