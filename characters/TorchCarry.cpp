/*
 * Switches a torch between its carried and standing looks through the pick and drop callbacks. Its
 * parts are found by child index, so the order of the children matters.
 */
#include "characters/TorchCarry.h"

#include "engine/anim/Animation.h"
#include "engine/core/Reflection.h"

namespace {
constexpr float kCarriedFlameDegrees = -20;
constexpr float kStandingFlameDegrees = 8.514f;
}  // namespace

void TorchCarry::picked() {
  if (auto* animation = part<engine::Animation>(gameObject(), "Animation")) animation->play();
  if (engine::GameObject* flame = childPart(gameObject(), 0)) flame->transform().setRotation(kCarriedFlameDegrees);
}

void TorchCarry::dropped() {
  // Stopped first, so that the animation can no longer write over the angle and scale set below.
  if (auto* animation = part<engine::Animation>(gameObject(), "Animation")) animation->stop();
  if (engine::GameObject* flame = childPart(gameObject(), 0)) flame->transform().setRotation(kStandingFlameDegrees);
  // Zero scale makes the sparks invisible while their object stays active.
  if (engine::GameObject* sparks = childPart(gameObject(), 1)) sparks->transform().setLocalScale({0, 0, 0});
}

std::string TorchCarry::validate() const {
  if (transform().childCount() < 2) return "needs a flame and sparks (two children)";
  return needs<engine::Animation>(&gameObject(), "an Animation");
}

void TorchCarry::reflect(engine::TypeInfo<TorchCarry>&) {}

TOVENDALE_COMPONENT_NAMED(TorchCarry, "TorchFlame");
