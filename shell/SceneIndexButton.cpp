#include "shell/SceneIndexButton.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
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
  if (auto* sound = gameObject().getComponent<engine::AudioSource>()) sound->play();
  // A tap during a wiggle starts it over from upright.
  stopRoutine(kWiggle);
  transform().setLocalRotation(0);
  startRoutine(wiggle(), kWiggle);
}

engine::Routine<> SceneIndexButton::wiggle() {
  for (float degrees : kWiggleDegrees) {
    transform().setLocalRotation(degrees);
    co_await engine::wait(kWiggleStepSeconds);
  }
}

void SceneIndexButton::resetItem() { ::resetItem(gameObject()); }

void SceneIndexButton::reflect(engine::TypeInfo<SceneIndexButton>& t) {
  t.method("Ontaptochangescene", &SceneIndexButton::onTapToChangeScene)
      .method("reset_item", &SceneIndexButton::resetItem);
}

TOVENDALE_COMPONENT_NAMED(SceneIndexButton, "taptochangescene");
