/*
 * Runs the popup from button calls that reflect registers by name. The animator's "State" integer
 * is the only record of whether the panel is open, so no second flag has to be kept in step with
 * it. Group panels are exclusive because showOnly hides all four before it activates one. Opening
 * shows no group by itself; that waits for a group button.
 */
#include "characters/ChacterPopupController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace {
constexpr int kOpen = 1;
constexpr int kClosed = 2;
}  // namespace

void ChacterPopupController::start() { DisableAllPanels(); }

void ChacterPopupController::IconClicked() {
  int state = Icon->getInteger("State");
  // Testing for "not open" lets the initial 0 count as closed: successive clicks give 0, 1, 2, 1.
  if (state != kOpen) {
    Icon->setInteger("State", kOpen);
    return;
  }
  Icon->setInteger("State", kClosed);
  DisableAllPanels();
}

void ChacterPopupController::DisableAllPanels() {
  // Unset panels are skipped here, so a scene may leave groups out; a group's own button, however,
  // needs its panel to be set.
  for (auto* group : {&babyPanel, &adultPanel, &parentsPanel, &grandParents})
    if (*group) (*group)->setActive(false);
}

void ChacterPopupController::showOnly(engine::GameObject& group) {
  DisableAllPanels();
  group.setActive(true);
}

void ChacterPopupController::BabyPanelClicked() { showOnly(*babyPanel); }
void ChacterPopupController::AdultPanelClicked() { showOnly(*adultPanel); }
void ChacterPopupController::ParentsPanelClicked() { showOnly(*parentsPanel); }
void ChacterPopupController::GrandParentClicked() { showOnly(*grandParents); }

void ChacterPopupController::reflect(engine::TypeInfo<ChacterPopupController>& t) {
  using C = ChacterPopupController;
  t.field("Icon", &C::Icon)
      .field("babyPanel", &C::babyPanel)
      .field("adultPanel", &C::adultPanel)
      .field("parentsPanel", &C::parentsPanel)
      .field("grandParents", &C::grandParents)
      .method("IconClicked", &C::IconClicked)
      .method("BabyPanelClicked", &C::BabyPanelClicked)
      .method("AdultPanelClicked", &C::AdultPanelClicked)
      .method("ParentsPanelClicked", &C::ParentsPanelClicked)
      .method("GrandParentClicked", &C::GrandParentClicked)
      .method("DisableAllPanels", &C::DisableAllPanels);
}

TOVENDALE_COMPONENT(ChacterPopupController);
