#include "play/MotionSettings.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/TweenSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"

namespace {
constexpr const char* kCalmKey = "CalmMotion";
}  // namespace

bool MotionSettings::calm() { return engine::prefs().getInt(kCalmKey, 0) == 1; }

void MotionSettings::setCalm(bool calm) {
  engine::prefs().setInt(kCalmKey, calm ? 1 : 0);
  if (engine::World::exists()) applyTo(engine::World::current());
}

void MotionSettings::applyTo(engine::World& world) {
  bool on = calm();
  if (auto* tweens = world.system<engine::TweenSystem>()) tweens->setCalm(on);
  if (auto* clips = world.system<engine::AnimationSystem>()) clips->setCalm(on);
  if (auto* audio = world.system<engine::AudioSystem>()) audio->setMusicLevel(on ? kCalmMusicLevel : 1);
}

void MotionSettings::input() {
  if (applied_) return;
  applied_ = true;
  applyTo(world());
}

TOVENDALE_SYSTEM(MotionSettings);
