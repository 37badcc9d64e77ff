/*
 * Reads the calm choice from the preference store and pushes it into a world's tween, animation
 * and audio systems. The store is the source; calm_ is one world's copy of it, good once applied_
 * is set, and turnStep() goes by calm().
 */
#include "play/MotionSettings.h"

#include <algorithm>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/CalmMotion.h"
#include "engine/anim/TweenSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"

namespace {
constexpr const char* kCalmKey = "CalmMotion";
}  // namespace

// Asked every frame by turning things, so a world keeps the choice instead of the store.
bool MotionSettings::calm() {
  // Until applyTo() has run for this world, calm_ holds only its default, so the store answers
  // instead.
  if (engine::World::exists())
    if (auto* self = engine::World::current().system<MotionSettings>(); self && self->applied_) return self->calm_;
  return stored();
}

bool MotionSettings::stored() { return engine::prefs().getInt(kCalmKey, 0) == 1; }

void MotionSettings::setCalm(bool calm) {
  // Stored first, because applyTo() reads the choice back from the store.
  engine::prefs().setInt(kCalmKey, calm ? 1 : 0);
  if (engine::World::exists()) applyTo(engine::World::current());
}

float MotionSettings::turnStep(float degreesPerFrame) {
  if (!calm()) return degreesPerFrame;
  constexpr float kLimit = engine::kCalmSpinDegreesPerSecond / 60;
  // Clamping on both sides keeps the direction, so a negative step stays negative.
  return std::clamp(degreesPerFrame * engine::kCalmSpeed, -kLimit, kLimit);
}

void MotionSettings::applyTo(engine::World& world) {
  bool on = stored();
  if (auto* self = world.system<MotionSettings>()) {
    self->calm_ = on;
    self->applied_ = true;
  }
  if (auto* tweens = world.system<engine::TweenSystem>()) tweens->setCalm(on);
  if (auto* clips = world.system<engine::AnimationSystem>()) clips->setCalm(on);
  if (auto* audio = world.system<engine::AudioSystem>()) audio->setMusicLevel(on ? kCalmMusicLevel : 1);
}

// setCalm() also sets applied_, through applyTo(), so after it this does nothing.
void MotionSettings::input() {
  if (!applied_) applyTo(world());
}

TOVENDALE_SYSTEM(MotionSettings);
