#include "shell/SceneIndexButton.h"

#include <array>

#include "engine/anim/CalmMotion.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "play/MotionSettings.h"
#include "shell/ResetItem.h"

namespace {

constexpr const char* kWiggle = "wiggle";
// A shake that dies away: degrees, each held for one step.
constexpr std::array<float, 6> kWiggleDegrees = {9, -9, 6, -6, 3, 0};
constexpr float kWiggleStepSeconds = 0.06f;

}  // namespace

void SceneIndexButton::onTapToChangeScene(int index) {
  if (!engine::world().sceneNameOf(index)) return notBuiltYet();
  engine::world().loadScene(index);
}

void SceneIndexButton::notBuiltYet() {
  // The sound is optional: a button without a source just wiggles.
  if (auto* sound = gameObject().getComponent<engine::AudioSource>()) sound->play();
  // A tap during a wiggle starts it over from upright.
  stopRoutine(kWiggle);
  transform().setLocalRotation(0);
  startRoutine(wiggle(), kWiggle);
}

engine::Routine<> SceneIndexButton::wiggle() {
  // Calm motion shakes half as far and half as fast.
  const bool calm = MotionSettings::calm();
  const float amplitude = calm ? engine::kCalmAmplitude : 1;
  const float step = calm ? kWiggleStepSeconds / engine::kCalmSpeed : kWiggleStepSeconds;
  for (float degrees : kWiggleDegrees) {
    transform().setLocalRotation(degrees * amplitude);
    co_await engine::wait(step);
  }
}

void SceneIndexButton::resetItem() { ::resetItem(gameObject()); }

void SceneIndexButton::reflect(engine::TypeInfo<SceneIndexButton>& t) {
  t.method("Ontaptochangescene", &SceneIndexButton::onTapToChangeScene)
      .method("reset_item", &SceneIndexButton::resetItem);
}

TOVENDALE_COMPONENT_NAMED(SceneIndexButton, "taptochangescene");
