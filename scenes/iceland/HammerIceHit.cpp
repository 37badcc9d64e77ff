/*
 * Breaks the ice block in steps that hand over by animation and timer. hammerHit only plays the
 * block's animation; hammerHitSound does the counting, the sound, the crack and the splinters, and
 * on the second blow schedules showTurtle, which swaps the ice for the turtle. The first two steps
 * rely on the components that awake has taken.
 */
#include "scenes/iceland/HammerIceHit.h"

#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementUpdater.h"
#include "scenes/shared/OutdoorRequired.h"

namespace {
constexpr int kBlowsToBreak = 2;
constexpr float kTurtleDelaySeconds = 2;
constexpr float kCrackGrowth = 0.5f;
}  // namespace

void HammerIceHit::awake() {
  myAudio = gameObject().getComponent<engine::AudioSource>();
  myanim = gameObject().getComponent<engine::Animation>();
}

void HammerIceHit::hammerHit() { myanim->play(); }

void HammerIceHit::hammerHitSound() {
  ++count;
  myAudio->clip = hammerIcehit;
  myAudio->play();
  engine::Transform& c = crack->transform();
  engine::Vec3 s = c.localScale();
  // Grows by addition: a crack at scale 1 is at 1.5 after one blow and at 2 after two.
  c.setLocalScale({s.x + kCrackGrowth, s.y + kCrackGrowth, 0});
  // Switching on an object that is already active changes nothing, so in that case its particle
  // systems are played again one by one.
  if (hitParticle->activeInHierarchy()) {
    for (auto* splinters : hitParticle->getComponentsInChildren<engine::ParticleSystem>()) splinters->play();
  } else {
    hitParticle->setActive(true);
  }
  // Tested for equality, so a third blow during the wait still cracks and splinters but does not
  // schedule the turtle again.
  if (count != kBlowsToBreak) return;
  breakParticle->play();
  invoke(&HammerIceHit::showTurtle, kTurtleDelaySeconds);
}

void HammerIceHit::showTurtle() {
  AchievementUpdater::addProgress(achievement::kIceBreak, 50);
  ice->shown = false;
  crack->shown = false;
  turtle->color = {1, 1, 1, 1};
  gameObject().setActive(false);
  engine::GameObject& freed = turtle->gameObject();
  // The animation and the sound are skipped when absent, while the button is asked for through
  // requiredOn.
  if (auto* anim = freed.getComponent<engine::Animation>()) anim->play();
  if (auto* hello = freed.getComponent<engine::AudioSource>()) hello->play();
  requiredOn<engine::Button>(freed, "button").setEnabled(true);
}

void HammerIceHit::reflect(engine::TypeInfo<HammerIceHit>& t) {
  t.field("ice", &HammerIceHit::ice)
      .field("crack", &HammerIceHit::crack)
      .field("turtle", &HammerIceHit::turtle)
      .field("hammerIcehit", &HammerIceHit::hammerIcehit)
      .field("hitParticle", &HammerIceHit::hitParticle)
      .field("breakParticle", &HammerIceHit::breakParticle)
      .method("HammerHit", &HammerIceHit::hammerHit)
      .method("HammerHitSound", &HammerIceHit::hammerHitSound)
      .method("ShowTurtle", &HammerIceHit::showTurtle);
}

TOVENDALE_COMPONENT(HammerIceHit);
