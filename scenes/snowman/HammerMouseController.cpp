/*
 * Runs a mouse through a cycle of timers in which each step sets up the next: scaleZero hides it
 * and restores its normal look, scaleOne shows it. The first scaleZero is set in awake, so until
 * then the mouse stays as the scene has it. A hammer hit or a poke changes the picture and plays a
 * sound in between, and backToNormal restores the picture. The flag hammerHit tells update when to
 * turn the stars.
 */
#include "scenes/snowman/HammerMouseController.h"

#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementUpdater.h"
#include "scenes/shared/OutdoorRequired.h"

namespace {

constexpr float kDizzySeconds = 5;
constexpr float kAngrySeconds = 5;
constexpr float kStarsDegreesPerFrame = -1;

// 3 or 4 seconds, drawn anew for every step of the cycle.
float mouseCycleSeconds() { return float(engine::random().range(3, 5)); }

}  // namespace

void HammerMouseController::awake() {
  myImage = gameObject().getComponent<engine::Image>();
  myAudio = gameObject().getComponent<engine::AudioSource>();
  invoke(&HammerMouseController::scaleZero, mouseCycleSeconds());
}

void HammerMouseController::update() {
  if (!hammerHit) return;
  engine::Transform& t = stars->transform();
  // A fixed step per frame, not scaled by time: 60 degrees a second at 60 frames.
  t.setLocalRotation(t.localRotation() + kStarsDegreesPerFrame);
}

void HammerMouseController::scaleZero() {
  transform().setLocalScale({0, 0, 0});
  // Done while the mouse is hidden, so that it comes up again with its normal picture and its
  // trigger area on.
  backToNormal();
  invoke(&HammerMouseController::scaleOne, mouseCycleSeconds());
}

void HammerMouseController::scaleOne() {
  transform().setLocalScale({1, 1, 1});
  invoke(&HammerMouseController::scaleZero, mouseCycleSeconds());
}

void HammerMouseController::backToNormal() {
  stars->setActive(false);
  myImage->sprite = normal;
  setTriggerArea(true);
  hammerHit = false;
}

void HammerMouseController::onTriggerEnter(engine::BoxCollider2D& other) {
  if (other.gameObject().name != "Hammer") return;
  AchievementUpdater::addProgress(achievement::kRats, 25);
  // Stays off until backToNormal turns it on again, so further touches of the hammer add no
  // progress meanwhile.
  setTriggerArea(false);
  stars->setActive(true);
  myImage->sprite = hit;
  hammerHit = true;
  play(hammerHitSound);
  // Shown with its stars for the full time, whatever its own cycle had left.
  cancelInvoke(&HammerMouseController::scaleZero);
  invoke(&HammerMouseController::scaleZero, kDizzySeconds);
}

void HammerMouseController::onPointerPress() {
  myImage->sprite = angry;
  play(handHitSound);
  // A new poke restarts the 5 s: poked at 0 and again at 3, the timer ends at 8. scaleZero may
  // restore the picture sooner.
  cancelInvoke(&HammerMouseController::backToNormal);
  invoke(&HammerMouseController::backToNormal, kAngrySeconds);
}

void HammerMouseController::play(const engine::AudioClip& clip) {
  myAudio->clip = clip;
  myAudio->play();
}

void HammerMouseController::setTriggerArea(bool on) {
  requiredOn<engine::BoxCollider2D>(gameObject(), "trigger area").setEnabled(on);
}

void HammerMouseController::reflect(engine::TypeInfo<HammerMouseController>& t) {
  using M = HammerMouseController;
  t.field("normal", &M::normal)
      .field("hit", &M::hit)
      .field("angry", &M::angry)
      .field("stars", &M::stars)
      .field("handHitSound", &M::handHitSound)
      .field("hammerHitSound", &M::hammerHitSound)
      .method("ScaleZero", &M::scaleZero)
      .method("ScaleOne", &M::scaleOne)
      .method("BackToNormal", &M::backToNormal);
}

TOVENDALE_COMPONENT(HammerMouseController);
