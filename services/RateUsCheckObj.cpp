/*
 * Runs the rating panel from tap to close: StarClick() records and locks, then branches on the
 * star index, and ThanksShow() resets and closes. A low rating pauses at the suggestion box until
 * PostClick() or CrossRAteUSClick() moves it on; a high one goes straight to the thank-you.
 */
#include "services/RateUsCheckObj.h"

#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/platform/PreferenceStore.h"
#include "services/ParentalGate.h"
#include "services/ServiceLinks.h"

namespace {

void scaleTo(engine::GameObject& go, float scale, float delay) {
  engine::Tween::scaleTo(go, {{"scale", engine::Vec3{scale, scale, scale}}, {"time", 0.2f}, {"delay", delay}});
}

}  // namespace

void RateUsCheckObj::StarClick(int i) {
  engine::prefs().setInt("AppRate", 1);
  // Locked until ThanksShow() unlocks them, so a second tap cannot start another branch while this
  // one is running.
  for (auto& b : All_StarsBtn) b->interactable = false;
  for (int s = 0; s <= i && s < static_cast<int>(SelectedStars_Img.size()); ++s) SelectedStars_Img[s]->setActive(true);
  // Indexes 0 to 2, one to three stars, stop here with the box open; no thank-you routine is
  // started yet.
  if (i <= 2) {
    SuggestionBox->setActive(true);
    scaleTo(*SuggestionBox, 1, 0.3f);
    return;
  }
  engine::log("RatesUs Link");
  std::string url = services::rateUsAddress();
  ParentalGate::openAddress(url);
  ThankYou_Text->setActive(true);
  scaleTo(*ThankYou_Text, 1, 0.5f);
  startRoutine(ThanksShow());
}

void RateUsCheckObj::PostClick() {
  SuggestionBox->setActive(false);
  scaleTo(*SuggestionBox, 0, 0.3f);
  ThankYou_Text->setActive(true);
  scaleTo(*ThankYou_Text, 1, 0.2f);
  startRoutine(ThanksShow());
}

// Closing with the cross takes the same path as posting, because the star buttons are unlocked and
// the main panel hidden only in ThanksShow().
void RateUsCheckObj::CrossRAteUSClick() { PostClick(); }

engine::Routine<> RateUsCheckObj::ThanksShow() {
  // On the store path the text is fully grown after 0.5 + 0.2 = 0.7, so it stays readable for a
  // moment before it is hidden.
  co_await engine::wait(1.0f);
  for (auto& b : All_StarsBtn) b->interactable = true;
  for (auto& s : SelectedStars_Img) s->setActive(false);
  ThankYou_Text->setActive(false);
  engine::Tween::scaleTo(*ThankYou_Text, {{"scale", engine::Vec3{0, 0, 0}}, {"time", 0.2f}});
  MainPanel->setActive(false);
}

void RateUsCheckObj::reflect(engine::TypeInfo<RateUsCheckObj>& t) {
  t.field("SelectedStars_Img", &RateUsCheckObj::SelectedStars_Img)
      .field("All_StarsBtn", &RateUsCheckObj::All_StarsBtn)
      .field("SuggestionBox", &RateUsCheckObj::SuggestionBox)
      .field("ThankYou_Text", &RateUsCheckObj::ThankYou_Text)
      .field("MainPanel", &RateUsCheckObj::MainPanel)
      .method("StarClick", &RateUsCheckObj::StarClick)
      .method("PostClick", &RateUsCheckObj::PostClick)
      .method("CrossRAteUSClick", &RateUsCheckObj::CrossRAteUSClick);
}

TOVENDALE_COMPONENT(RateUsCheckObj);
