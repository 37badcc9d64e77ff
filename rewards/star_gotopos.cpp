/*
 * Turns a tap on a star into one more lit slot in the bar. A press hides the star, sends a glitter
 * copy to the bar and schedules stop_p, which does the counting when the copy arrives 0.5 s later.
 * The static counter is shared by all stars, so the count goes on whichever star is tapped, and
 * the sixth one opens the box through gift_Script. The chk flag carries over from the press to
 * stop_p whether the flying star was tapped, as that one must be made ready to fly again.
 */
#include "rewards/star_gotopos.h"

#include <string>

#include "characters/DragAndDropPelmo.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SimpleTween.h"
#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "rewards/StarScene.h"
#include "rewards/flying_star.h"
#include "rewards/gift_Script.h"

namespace {

constexpr float kGlitterFlightSeconds = 0.5f;  // glitter copy to the bar; the star counts then
constexpr float kGlitterStopSeconds = 0.6f;
constexpr float kNewFlightSeconds = 4;
constexpr float kOffScreenX = -1624;  // uiUnits, left of any screen
constexpr float kPressedStarScale = 1.4f;
// Slots count from 0, so index 5 is the sixth.
constexpr int kLastSlot = 5;

void playParticles(engine::GameObject& go, bool on) {
  auto* effect = go.getComponentInChildren<engine::ParticleSystem>(true);
  if (!effect) return;
  if (on) effect->play();
  else effect->stop();
}

}  // namespace

void star_gotopos::awake() { pos->setPosition(transform().position()); }

// Called at the press and again when the star counts, so that both work with the objects present
// at that moment.
void star_gotopos::lookUp() {
  engine::GameObject* bar = engine::find(stargame::kStarBarName);
  posx = bar ? &bar->transform() : nullptr;
  gift_box = engine::world().findWithTag(stargame::kGiftBoxTag);
  stars = stargame::tagged(stargame::kSlotTag);
  star = stargame::tagged(stargame::kStarTag);
}

void star_gotopos::star_press() {
  lookUp();
  // All static stars are switched off while the copy flies, so that another one can't be tapped
  // before this one has counted; enable switches them back on after 0.5 s.
  stargame::setStarButtons(false);
  stargame::playNamed("star_press");
  stargame::setButton(gameObject(), false);
  engine::Vec3 from = transform().position();
  transform().setLocalScale({0, 0, transform().localScale().z});
  sendGlitter(from);
  invoke(&star_gotopos::stop_p, kGlitterFlightSeconds);
  invoke(&star_gotopos::stop, kGlitterStopSeconds);
  invoke(&star_gotopos::enable, kGlitterFlightSeconds);
}

void star_gotopos::flyingstar_press() {
  lookUp();
  stargame::playNamed("star_press");
  // Taken while the star is still on its path, because the move off screen below changes it.
  engine::Vec3 from = transform().position();
  // The path tween would otherwise keep setting the position and work against the move off screen.
  if (engine::TweenHandle flight = engine::Tween::find(gameObject(), engine::TweenKind::Move); flight.isAlive())
    flight.pause();
  engine::SimpleTween::moveLocalX(gameObject(), kOffScreenX, 0.01f);
  transform().setLocalScale({0, 0, transform().localScale().z});
  sendGlitter(from);
  // Must be set before stop_p runs, which reads it to tell this tap from a static star's and then
  // clears it.
  chk = true;
  invoke(&star_gotopos::stop_p, kGlitterFlightSeconds);
  invoke(&star_gotopos::stop, kGlitterFlightSeconds);
}

// The copy starts where the star was when tapped (the static stars move to their spawn
// points after creation, the flying star is somewhere on its path).
void star_gotopos::sendGlitter(engine::Vec3 from) {
  pos->setPosition(from);
  // Created as a child of pos, so local position 0 puts the copy where the star was tapped; pos
  // has to be moved first.
  engine::GameObject& copy = *engine::instantiate(*copyTemplate, pos.get());
  tempObject = &copy;
  copy.transform().setLocalPosition({});
  copy.transform().setLocalScale({kPressedStarScale, kPressedStarScale, 1});
  // Takes as long as the delay before stop_p, so the slot lights up as the copy arrives. Without a
  // bar the copy stays where it is, but the star still counts.
  if (posx) engine::Tween::moveTo(copy, {{"position", posx->position()}, {"time", kGlitterFlightSeconds}});
  playParticles(copy, true);
  if (auto controller = DragAndDropPelmo::Instance(); controller && controller->ItemParent)
    copy.transform().setParent(&controller->ItemParent->transform(), true);
}

// Ends the particles but keeps the copy itself.
void star_gotopos::stop() {
  if (tempObject) playParticles(*tempObject, false);
}

void star_gotopos::enable() { stargame::setStarButtons(true); }

void star_gotopos::lightSlot(int index) {
  // With fewer than six slots the missing one is logged, and the count goes on regardless.
  if (index < 0 || size_t(index) >= stars.size())
    return engine::logError("stars", "the star bar has no slot " + std::to_string(index) + " (it needs six)");
  stars[size_t(index)]->transform().setLocalScale({1, 1, 1});
}

void star_gotopos::stop_p() {
  lookUp();
  // Raised before use, which is why empty is -1: the first star makes it 0 and lights slot 0, the
  // sixth takes it from 4 to 5 and fills the bar.
  ++counter;
  lightSlot(counter);
  if (chk) {
    chk = false;
    if (auto* flying = gameObject().getComponent<flying_star>()) flying->setEnabled(true);
    if (engine::GameObject* f = engine::world().findWithTag(stargame::kFlyingStarTag)) {
      engine::SimpleTween::moveLocalX(*f, kOffScreenX, 0.01f);
      // Its size was set to 0 at the tap; it is restored here, out of sight, for the next flight.
      f->transform().setLocalScale({kPressedStarScale, kPressedStarScale, 1});
    }
    // The run started then rests 9 s first, so its flight begins 13 s after this point.
    invoke(&star_gotopos::w8fornewstar, kNewFlightSeconds);
  }
  if (counter != kLastSlot) return;
  stargame::setStarButtons(false);
  // Reset before the gift box is looked for, so the count starts afresh even in a scene without
  // one. The slots stay lit until the gift pops.
  counter = -1;
  if (posx) stargame::setButton(posx->gameObject(), false);
  stargame::playNamed("star_submit");
  lightSlot(kLastSlot);
  auto* gift = gift_box ? gift_box->getComponent<gift_Script>() : nullptr;
  if (!gift) return engine::logError("stars", "the bar is full but the scene has no gift box");
  gift->box_open();
}

// Does nothing when the scene has no flying star.
void star_gotopos::w8fornewstar() {
  engine::GameObject* f = engine::world().findWithTag(stargame::kFlyingStarTag);
  if (auto* flying = f ? f->getComponent<flying_star>() : nullptr) flying->startCycle();
}

// Changes the count alone; the lit slots keep their look until the gift box resets the bar.
void star_gotopos::counterzero() { counter = -1; }

void star_gotopos::reflect(engine::TypeInfo<star_gotopos>& t) {
  t.field("pos", &star_gotopos::pos)
      .field("copyTemplate", &star_gotopos::copyTemplate)
      .method("star_press", &star_gotopos::star_press)
      .method("flyingstar_press", &star_gotopos::flyingstar_press)
      .method("stop_p", &star_gotopos::stop_p)
      .method("stop", &star_gotopos::stop)
      .method("enable", &star_gotopos::enable)
      .method("w8fornewstar", &star_gotopos::w8fornewstar)
      .method("counterzero", &star_gotopos::counterzero);
}

TOVENDALE_COMPONENT(star_gotopos);
