/*
 * Drives the main menu's panels from two stored preferences, privacy and rateus, and sends its
 * links through the parental gate. The flag ispanel tells the modal base class whether the back
 * key belongs to this menu: start and update set it before raiseModal, and closePanel clears it.
 */
#include "shell/MainMenuButtons.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/PreferenceStore.h"
#include "services/GeneralScript.h"
#include "services/ParentalGate.h"
#include "services/ServiceLinks.h"

namespace {

// Runs body and reports a std::exception together with the given label instead of letting it reach
// the caller. Other thrown types still pass through.
template <class F>
void caught(const char* function, F&& body) {
  try {
    body();
  } catch (const std::exception& e) {
    GeneralScript::sendExceptionEmail(e.what(), function);
  }
}

void openThroughGate(const std::string& url) { ParentalGate::openAddress(url); }

}  // namespace

void MainMenuButtons::start() {
  caught("function not set", [&] {
    // A missing value reads as 0, so the consent panel shows until closeGdprPanel has stored 1.
    if (engine::prefs().getInt("privacy", 0) != 0) return;
    gdprPanel->setActive(true);
    ispanel = true;
    raiseModal();
  });
}

void MainMenuButtons::update() {
  if (!engine::input().backLeftForScene()) return;
  ispanel = true;
  raiseModal();
  if (engine::prefs().getInt("rateus", 0) != 0) {
    existPanel->setActive(true);
    return;
  }
  // Stored before the panel shows: the first back press finds 0 and asks for a rating, a later one
  // finds 1 and opens the exit question.
  engine::prefs().setInt("rateus", 1);
  rateUs->setActive(true);
}

// Hides both back-key panels, so it need not know which one is open.
void MainMenuButtons::closePanel() {
  caught("function not set", [&] {
    rateUs->setActive(false);
    existPanel->setActive(false);
    ispanel = false;
  });
}

void MainMenuButtons::exitApplication() { engine::world().quit(); }

void MainMenuButtons::closeGdprPanel() {
  caught("function not set", [&] {
    engine::prefs().setInt("privacy", 1);
    gdprPanel->setActive(false);
  });
}

void MainMenuButtons::moreGames() { openThroughGate(services::moreGamesAddress()); }
void MainMenuButtons::rateUsLink() { openThroughGate(services::rateUsAddress()); }
void MainMenuButtons::privacyPolicyLink() { openThroughGate(services::privacyPolicyAddress()); }

void MainMenuButtons::reflect(engine::TypeInfo<MainMenuButtons>& t) {
  t.field("ExistPanel", &MainMenuButtons::existPanel)
      .field("RateUs", &MainMenuButtons::rateUs)
      .field("GDPRPanel", &MainMenuButtons::gdprPanel)
      .field("ispanel", &MainMenuButtons::ispanel)
      .method("ClosePanel", &MainMenuButtons::closePanel)
      .method("ExitApplication", &MainMenuButtons::exitApplication)
      .method("CloseGDPRPanel", &MainMenuButtons::closeGdprPanel)
      .method("MoreGames", &MainMenuButtons::moreGames)
      .method("RateUsLink", &MainMenuButtons::rateUsLink)
      .method("PrivacyPolicyLink", &MainMenuButtons::privacyPolicyLink);
}

TOVENDALE_COMPONENT_NAMED(MainMenuButtons, "MainMenuButtons_Kiv");
