/*
 * Collects tapped stars into the star bar and opens the gift box when the bar is full. Both press
 * methods look up the scene objects, hide the star and send a glitter copy towards the bar;
 * stopPress runs when the copy's flight time is over and does the counting. The count sits in a
 * world slot shared by all stars, while chk tells stopPress whether this component's tap was on
 * the flying star.
 */
#include "rewards/CollectableStar.h"

#include <string>

#include "characters/DragController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SimpleTween.h"
#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/core/WorldSlot.h"
#include "engine/ui/Button.h"
#include "rewards/FlyingStar.h"
#include "rewards/GiftBox.h"
#include "rewards/StarScene.h"

namespace {

constexpr float kToBarSeconds = 0.5f;  // glitter copy to the bar; the star counts then
constexpr float kGlitterStopSeconds = 0.6f;
constexpr float kNewFlightSeconds = 4;
constexpr float kOffScreenX = -1624;  // uiUnits, left of any screen
// Slots are counted from 0, so index 5 is the sixth.
constexpr int kLastSlot = 5;

void playParticles(engine::GameObject& go, bool on) {
  auto* effect = go.getComponentInChildren<engine::ParticleSystem>(true);
  if (!effect) return;
  if (on) effect->play();
  else effect->stop();
}

}  // namespace

void CollectableStar::awake() { pos->setPosition(transform().position()); }

void CollectableStar::lookUp() {
  // Without a bar posx stays null: the glitter copy then does not fly, but the star is still
  // counted.
  engine::GameObject* bar = engine::find(stargame::kStarBarName);
  posx = bar ? &bar->transform() : nullptr;
  giftBox = engine::world().findWithTag(stargame::kGiftBoxTag);
  stars = stargame::tagged(stargame::kSlotTag);
  star = stargame::tagged(stargame::kStarTag);
}

void CollectableStar::starPress() {
  lookUp();
  // The static stars stay untappable until enable runs, when this star has had its time to reach
  // the bar.
  stargame::setStarButtons(false);
  stargame::playNamed("star_press");
  stargame::setButton(gameObject(), false);
  engine::Vec3 from = transform().position();
  // Zero width and height hide the star while its object stays active, with the three calls below
  // still pending on it.
  transform().setLocalScale({0, 0, transform().localScale().z});
  sendGlitter(from);
  invoke(&CollectableStar::stopPress, kToBarSeconds);
  invoke(&CollectableStar::stop, kGlitterStopSeconds);
  invoke(&CollectableStar::enable, kToBarSeconds);
}

void CollectableStar::flyingStarPress() {
  lookUp();
  stargame::playNamed("star_press");
  // Read before the star is moved off screen, or the copy would start from there. The path tween
  // is paused so that it does not pull the star back.
  engine::Vec3 from = transform().position();
  if (engine::TweenHandle flight = engine::Tween::find(gameObject(), engine::TweenKind::Move); flight.isAlive())
    flight.pause();
  engine::SimpleTween::moveLocalX(gameObject(), kOffScreenX, 0.01f);
  transform().setLocalScale({0, 0, transform().localScale().z});
  sendGlitter(from);
  chk = true;
  invoke(&CollectableStar::stopPress, kToBarSeconds);
  invoke(&CollectableStar::stop, kToBarSeconds);
}

// The copy starts where the star was when tapped (the static stars move to their spawn
// points after creation, the flying star is somewhere on its path).
void CollectableStar::sendGlitter(engine::Vec3 from) {
  // The copy is made under pos with a zero local offset, so moving pos first is what makes it
  // start at the tapped place.
  pos->setPosition(from);
  engine::GameObject& copy = *engine::instantiate(*copyTemplate, pos.get());
  tempObject = &copy;
  copy.transform().setLocalPosition({});
  copy.transform().setLocalScale({stargame::kStarScale, stargame::kStarScale, 1});
  if (posx) engine::Tween::moveTo(copy, {.to = posx->position(), .time = kToBarSeconds});
  playParticles(copy, true);
  if (auto controller = DragController::instance(); controller && controller->itemParent)
    copy.transform().setParent(&controller->itemParent->transform(), true);
}

void CollectableStar::stop() {
  if (tempObject) playParticles(*tempObject, false);
}

void CollectableStar::enable() { stargame::setStarButtons(true); }

void CollectableStar::lightSlot(int index) {
  if (index < 0 || size_t(index) >= stars.size())
    return engine::logError("stars", "the star bar has no slot " + std::to_string(index) + " (it needs six)");
  stars[size_t(index)]->transform().setLocalScale({1, 1, 1});
}

void CollectableStar::stopPress() {
  lookUp();
  // A reference, so the changes here reach the shared count. From -1 the first star gives 0 and
  // lights the first slot; the sixth gives 5, equal to kLastSlot, and goes on to the gift.
  int& count = counter();
  ++count;
  lightSlot(count);
  if (chk) {
    chk = false;
    if (auto* flying = gameObject().getComponent<FlyingStar>()) flying->setEnabled(true);
    if (engine::GameObject* f = engine::world().findWithTag(stargame::kFlyingStarTag)) {
      // Parks the flying star off screen and gives it back its size, so it is visible on its next
      // flight.
      engine::SimpleTween::moveLocalX(*f, kOffScreenX, 0.01f);
      f->transform().setLocalScale({stargame::kStarScale, stargame::kStarScale, 1});
    }
    // startCycle begins with its own 9 s rest, so the next flight comes about 13 s after this star
    // is counted.
    invoke(&CollectableStar::w8fornewstar, kNewFlightSeconds);
  }
  if (count != kLastSlot) return;
  stargame::setStarButtons(false);
  // Emptied before the gift box is looked for, so the next star starts a new bar even if the scene
  // has no box.
  count = -1;
  if (posx) stargame::setButton(posx->gameObject(), false);
  stargame::playNamed("star_submit");
  lightSlot(kLastSlot);
  auto* gift = giftBox ? giftBox->getComponent<GiftBox>() : nullptr;
  if (!gift) return engine::logError("stars", "the bar is full but the scene has no gift box");
  gift->boxOpen();
}

void CollectableStar::w8fornewstar() {
  engine::GameObject* f = engine::world().findWithTag(stargame::kFlyingStarTag);
  if (auto* flying = f ? f->getComponent<FlyingStar>() : nullptr) flying->startCycle();
}

void CollectableStar::counterzero() { resetCount(); }

namespace {
struct StarCount {
  int lastLit = -1;
};
TOVENDALE_WORLD_SLOT(StarCount);
}  // namespace

int& CollectableStar::counter() { return engine::worldSlot<StarCount>().lastLit; }
// Turns the last lit index into a number of stars: -1 gives 0, and 4 gives 5.
int CollectableStar::litSlots() { return counter() + 1; }
void CollectableStar::resetCount() { counter() = -1; }

void CollectableStar::reflect(engine::TypeInfo<CollectableStar>& t) {
  t.field("pos", &CollectableStar::pos)
      .field("copyTemplate", &CollectableStar::copyTemplate)
      .method("star_press", &CollectableStar::starPress)
      .method("flyingstar_press", &CollectableStar::flyingStarPress)
      .method("stop_p", &CollectableStar::stopPress)
      .method("stop", &CollectableStar::stop)
      .method("enable", &CollectableStar::enable)
      .method("w8fornewstar", &CollectableStar::w8fornewstar)
      .method("counterzero", &CollectableStar::counterzero);
}

TOVENDALE_COMPONENT_NAMED(CollectableStar, "star_gotopos");
