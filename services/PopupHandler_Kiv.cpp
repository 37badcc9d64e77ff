#include "services/PopupHandler_Kiv.h"

#include "engine/core/Reflection.h"
#include "engine/platform/PreferenceStore.h"
#include "services/GeneralScript.h"
#include "services/ParentalGate.h"
#include "services/ServiceLinks.h"

void PopupHandler_Kiv::start() {
  auto& prefs = engine::prefs();
  // A store another program locks reads as defaults, which must not reset the counter.
  if (!prefs.known() || prefs.getInt("AppRate", 0) == 1) return;
  ratePopupCount = prefs.getInt("ratePopupCount", 1);
  if (ratePopupCount % 3 == 0) rateUsPopUp->setActive(true);
  prefs.setInt("ratePopupCount", ratePopupCount + 1);
}

void PopupHandler_Kiv::RateUs() {
  try {
    // On the desktop the store page is the hub's rate-us address.
    std::string url = services::rateUsAddress();
    ParentalGate::openAddress(url, [] { engine::prefs().setInt("AppRate", 1); });
  } catch (const std::exception& e) {
    GeneralScript::SendExceptionEmail(e.what(), "PopupHandler_Kiv : RateUs()");
  }
}

void PopupHandler_Kiv::reflect(engine::TypeInfo<PopupHandler_Kiv>& t) {
  t.field("ratePopupCount", &PopupHandler_Kiv::ratePopupCount)
      .field("rateUsPopUp", &PopupHandler_Kiv::rateUsPopUp)
      .method("RateUs", &PopupHandler_Kiv::RateUs);
}

TOVENDALE_COMPONENT(PopupHandler_Kiv);
