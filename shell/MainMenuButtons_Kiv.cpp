/*
 * Shows the main menu's consent, rating and exit panels and opens its links behind the parental
 * gate. Which panel appears depends on the preferences privacy and rateus, which outlast the
 * scene; ispanel records that start or update has opened one, until ClosePanel clears it.
 */
#include "shell/MainMenuButtons_Kiv.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/PreferenceStore.h"
#include "services/GeneralScript.h"
#include "services/ParentalGate.h"
#include "services/ServiceLinks.h"

namespace {

// Keeps a std::exception thrown by body from leaving the calling method and passes its text and
// the label on as a report. Anything thrown that is not a std::exception is not caught.
template <class F>
void caught(const char* function, F&& body) {
  try {
    body();
  } catch (const std::exception& e) {
    GeneralScript::SendExceptionEmail(e.what(), function);
  }
}

void openThroughGate(const std::string& url) { ParentalGate::openAddress(url); }

}  // namespace

void MainMenuButtons_Kiv::start() {
  caught("function not set", [&] {
    // Any value but 0 means the panel was closed before; with nothing stored the default 0 lets it
    // open.
    if (engine::prefs().getInt("privacy", 0) != 0) return;
    GDPRPanel->setActive(true);
    ispanel = true;
    raiseModal();
  });
}

void MainMenuButtons_Kiv::update() {
  if (!engine::input().backLeftForScene()) return;
  ispanel = true;
  raiseModal();
  // The stored flag picks the panel: with 1 the exit question opens, with 0 the flag becomes 1 and
  // the rating panel opens instead.
  if (engine::prefs().getInt("rateus", 0) != 0) {
    ExistPanel->setActive(true);
    return;
  }
  engine::prefs().setInt("rateus", 1);
  RateUs->setActive(true);
}

void MainMenuButtons_Kiv::ClosePanel() {
  caught("function not set", [&] {
    RateUs->setActive(false);
    ExistPanel->setActive(false);
    ispanel = false;
  });
}

void MainMenuButtons_Kiv::ExitApplication() { engine::world().quit(); }

// Stores the answer that start reads, so the consent panel stays away on later starts.
void MainMenuButtons_Kiv::CloseGDPRPanel() {
  caught("function not set", [&] {
    engine::prefs().setInt("privacy", 1);
    GDPRPanel->setActive(false);
  });
}

void MainMenuButtons_Kiv::MoreGames() { openThroughGate(services::moreGamesAddress()); }
void MainMenuButtons_Kiv::RateUsLink() { openThroughGate(services::rateUsAddress()); }
void MainMenuButtons_Kiv::PrivacyPolicyLink() { openThroughGate(services::privacyPolicyAddress()); }

void MainMenuButtons_Kiv::reflect(engine::TypeInfo<MainMenuButtons_Kiv>& t) {
  t.field("ExistPanel", &MainMenuButtons_Kiv::ExistPanel)
      .field("RateUs", &MainMenuButtons_Kiv::RateUs)
      .field("GDPRPanel", &MainMenuButtons_Kiv::GDPRPanel)
      .field("ispanel", &MainMenuButtons_Kiv::ispanel)
      .method("ClosePanel", &MainMenuButtons_Kiv::ClosePanel)
      .method("ExitApplication", &MainMenuButtons_Kiv::ExitApplication)
      .method("CloseGDPRPanel", &MainMenuButtons_Kiv::CloseGDPRPanel)
      .method("MoreGames", &MainMenuButtons_Kiv::MoreGames)
      .method("RateUsLink", &MainMenuButtons_Kiv::RateUsLink)
      .method("PrivacyPolicyLink", &MainMenuButtons_Kiv::PrivacyPolicyLink);
}

TOVENDALE_COMPONENT(MainMenuButtons_Kiv);
