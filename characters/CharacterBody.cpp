/*
 * Runs the blink as two timed calls that schedule each other, and moves a character between hand,
 * seat, panel and bed. whileCarried records the finger's point, nearestSeat judges by it after the
 * release, and takeSeat discards it. tmpDrag must be set before enterPanel or sleepIn, which both
 * take the character out of the hand through it.
 */
#include "characters/CharacterBody.h"

#include <stdexcept>

#include "characters/CharacterParts.h"
#include "characters/DragController.h"
#include "engine/core/World.h"

void CharacterBody::start() {
  findController();
  myLocalScale = transform().localScale();
  openEyes();
}

void CharacterBody::findController() {
  tmpDrag = engine::world().findObjectOfType<DragController>();
  tmpDrag.setFieldName("TmpDrag");
}

void CharacterBody::openEyes() {
  if (isSleeping) return;
  eyes->setEnabled(false);
  if (bodies_ == Bodies::Two) sittingEyes->setEnabled(false);
  // Dropping a pending call first keeps a single blink chain when openEyes is called from outside
  // the cycle.
  cancelInvoke(&CharacterBody::closeEyes);
  invoke(&CharacterBody::closeEyes, 1.0f);
}

void CharacterBody::closeEyes() {
  eyes->setEnabled(true);
  if (bodies_ == Bodies::Two) sittingEyes->setEnabled(true);
  // Asleep, no reopening is scheduled, so the eyes stay shut until openEyes is called with
  // isSleeping cleared.
  if (isSleeping) return;
  cancelInvoke(&CharacterBody::openEyes);
  invoke(&CharacterBody::openEyes, 0.4f);
}

bool CharacterBody::carried() const { return charparts::carries(tmpDrag, gameObject()); }

// The finger's point is kept for the seat the character is let go on.
void CharacterBody::whileCarried() {
  fingerAtDrop_ = tmpDrag ? tmpDrag->fingerOf(gameObject()) : DragController::currentTouchPosition();
  droppedByFinger_ = true;
  inPanel = false;
  if (tempChair) chairColliderOn();
}

bool CharacterBody::nearestSeat(const engine::GameObject& seat) const {
  engine::Vec3 self = transform().position();
  engine::Vec2 finger = carried()          ? tmpDrag->fingerOf(gameObject())
                        : droppedByFinger_ ? fingerAtDrop_
                                           : engine::Vec2{self.x, self.y};
  return charparts::nearestSeat(gameObject(), seat, finger);
}

void CharacterBody::enterPanel(engine::GameObject& panelArea) {
  tmpDrag->letGo(gameObject());
  inPanel = true;
  charparts::hold(gameObject());
  charparts::collider(gameObject()).setTrigger(true);
  engine::Transform* panel = panelArea.transform().parent();
  // Thrown after the release and the hold, which stay done when the reaction ends here.
  if (!panel) throw std::runtime_error("the panel area '" + panelArea.path() + "' has no parent");
  settleInPanel(*panel);
}

void CharacterBody::takeSeat(engine::GameObject& seat) {
  forgetFinger();
  tempChair = &seat;
  // The disabled collider also takes this seat out of the rivals that charparts::nearestSeat
  // compares.
  charparts::collider(seat).setEnabled(false);
}

bool CharacterBody::leaveSeat() {
  if (!tempChair || !carried()) return false;
  charparts::collider(*tempChair).setEnabled(true);
  tempChair.reset();
  charparts::unseat(gameObject());
  return true;
}

void CharacterBody::sleepIn(engine::GameObject& bed) {
  tmpDrag->letGo(gameObject());
  charparts::hold(gameObject());
  transform().setParent(&bed.transform(), true);
  liePose(bed);
  // Set before closeEyes, which would otherwise schedule the eyes to open again.
  isSleeping = true;
  closeEyes();
}
