/*
 * Shows one of four character groups at a time and keeps the popup's open or closed state in the
 * icon animator's integer "State", with no copy here. An icon click flips that state, and closing
 * also hides the groups. The group buttons go through showOnly, which hides all four before
 * showing one, and leave "State" alone.
 */
#include "characters/CharacterPopupController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace {
constexpr int kOpen = 1;
constexpr int kClosed = 2;
}  // namespace

void CharacterPopupController::start() { disableAllPanels(); }

void CharacterPopupController::iconClicked() {
  int state = icon->getInteger("State");
  // Anything but 1 counts as closed, so the initial 0 opens on the first click just as 2 does.
  // Opening by the icon shows no group yet.
  if (state != kOpen) {
    icon->setInteger("State", kOpen);
    return;
  }
  icon->setInteger("State", kClosed);
  disableAllPanels();
}

void CharacterPopupController::disableAllPanels() {
  for (auto* group : {&babyPanel, &adultPanel, &parentsPanel, &grandParents})
    if (*group) (*group)->setActive(false);
}

void CharacterPopupController::showOnly(engine::GameObject& group) {
  disableAllPanels();
  group.setActive(true);
}

void CharacterPopupController::showChildren() {
  // Sets the state directly, since iconClicked would close a popup that is already open.
  if (icon && icon->getInteger("State") != kOpen) icon->setInteger("State", kOpen);
  if (babyPanel) showOnly(*babyPanel);
}

void CharacterPopupController::babyPanelClicked() { showOnly(*babyPanel); }
void CharacterPopupController::adultPanelClicked() { showOnly(*adultPanel); }
void CharacterPopupController::parentsPanelClicked() { showOnly(*parentsPanel); }
void CharacterPopupController::grandParentClicked() { showOnly(*grandParents); }

void CharacterPopupController::reflect(engine::TypeInfo<CharacterPopupController>& t) {
  using C = CharacterPopupController;
  t.field("Icon", &C::icon)
      .field("babyPanel", &C::babyPanel)
      .field("adultPanel", &C::adultPanel)
      .field("parentsPanel", &C::parentsPanel)
      .field("grandParents", &C::grandParents)
      .method("IconClicked", &C::iconClicked)
      .method("BabyPanelClicked", &C::babyPanelClicked)
      .method("AdultPanelClicked", &C::adultPanelClicked)
      .method("ParentsPanelClicked", &C::parentsPanelClicked)
      .method("GrandParentClicked", &C::grandParentClicked)
      .method("DisableAllPanels", &C::disableAllPanels);
}

TOVENDALE_COMPONENT_NAMED(CharacterPopupController, "ChacterPopupController");
