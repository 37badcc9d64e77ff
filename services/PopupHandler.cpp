#include "services/PopupHandler.h"

#include "engine/core/Reflection.h"
#include "engine/platform/PreferenceStore.h"
#include "services/GeneralScript.h"
#include "services/ParentalGate.h"
#include "services/ServiceLinks.h"

void PopupHandler::start() {
  auto& prefs = engine::prefs();
  // A store another program locks reads as defaults, which must not reset the counter.
  if (!prefs.known() || prefs.getInt("AppRate", 0) == 1) return;
  ratePopupCount = prefs.getInt("ratePopupCount", 1);
  if (ratePopupCount % 3 == 0) rateUsPopUp->setActive(true);
  prefs.setInt("ratePopupCount", ratePopupCount + 1);
}

void PopupHandler::rateUs() {
  try {
    // On the desktop the store page is the hub's rate-us address.
    std::string url = services::rateUsAddress();
    ParentalGate::openAddress(url, [] { engine::prefs().setInt("AppRate", 1); });
  } catch (const std::exception& e) {
    GeneralScript::sendExceptionEmail(e.what(), "PopupHandler_Kiv : RateUs()");
  }
}

void PopupHandler::reflect(engine::TypeInfo<PopupHandler>& t) {
  t.field("ratePopupCount", &PopupHandler::ratePopupCount)
      .field("rateUsPopUp", &PopupHandler::rateUsPopUp)
      .method("RateUs", &PopupHandler::rateUs);
}

TOVENDALE_COMPONENT_NAMED(PopupHandler, "PopupHandler_Kiv");
