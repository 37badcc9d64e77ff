/*
 * Takes a star tap, locks the star buttons and leads either to the suggestion box or to the store
 * page. Both ways end in thanksShow(), which puts the panel back to its untouched state before
 * closing it; after a low rating that happens only once postClick() is called.
 */
#include "services/RateUsCheck.h"

#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/platform/PreferenceStore.h"
#include "services/ParentalGate.h"
#include "services/ServiceLinks.h"

namespace {

void scaleTo(engine::GameObject& go, float scale, float delay) {
  engine::Tween::scaleTo(go, {.to = engine::Vec3{scale, scale, scale}, .time = 0.2f, .delay = delay});
}

}  // namespace

// The index counts from zero: 2 lights stars 0, 1 and 2 and opens the suggestion box, while 3 goes
// to the store page. The size check stops the loop at the end of the list when i is larger.
void RateUsCheck::starClick(int i) {
  // Stored before the branch, so a low rating also counts as rated and PopupHandler stops offering
  // its popup.
  engine::prefs().setInt("AppRate", 1);
  for (auto& b : allStarsBtn) b->interactable = false;
  for (int s = 0; s <= i && s < static_cast<int>(selectedStarsImg.size()); ++s) selectedStarsImg[s]->setActive(true);
  if (i <= 2) {
    suggestionBox->setActive(true);
    scaleTo(*suggestionBox, 1, 0.3f);
    return;
  }
  engine::logDebug("RatesUs Link");
  std::string url = services::rateUsAddress();
  ParentalGate::openAddress(url);
  thankYouText->setActive(true);
  scaleTo(*thankYouText, 1, 0.5f);
  startRoutine(thanksShow());
}

void RateUsCheck::postClick() {
  suggestionBox->setActive(false);
  scaleTo(*suggestionBox, 0, 0.3f);
  thankYouText->setActive(true);
  scaleTo(*thankYouText, 1, 0.2f);
  startRoutine(thanksShow());
}

// The wait outlasts the thank-you's longest entrance, 0.5 delay plus 0.2 growth, before everything
// is reset for the next opening.
engine::Routine<> RateUsCheck::thanksShow() {
  co_await engine::wait(1.0f);
  for (auto& b : allStarsBtn) b->interactable = true;
  for (auto& s : selectedStarsImg) s->setActive(false);
  thankYouText->setActive(false);
  engine::Tween::scaleTo(*thankYouText, {.to = engine::Vec3{0, 0, 0}, .time = 0.2f});
  mainPanel->setActive(false);
}

void RateUsCheck::reflect(engine::TypeInfo<RateUsCheck>& t) {
  t.field("SelectedStars_Img", &RateUsCheck::selectedStarsImg)
      .field("All_StarsBtn", &RateUsCheck::allStarsBtn)
      .field("SuggestionBox", &RateUsCheck::suggestionBox)
      .field("ThankYou_Text", &RateUsCheck::thankYouText)
      .field("MainPanel", &RateUsCheck::mainPanel)
      .method("StarClick", &RateUsCheck::starClick)
      .method("PostClick", &RateUsCheck::postClick);
}

TOVENDALE_COMPONENT_NAMED(RateUsCheck, "RateUsCheckObj");
