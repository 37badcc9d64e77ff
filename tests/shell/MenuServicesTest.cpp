/*
 * Plays the main menu scene through the test harness and checks its consent panel, rate-us panel,
 * exit question and parental gate. The fixture stores made-up addresses in the engine settings,
 * then a test sets any extra settings or preferences it needs and loads the menu. Input goes in
 * mostly as taps on object paths and presses of Escape. Results are read back from which panels
 * are active, from the preferences, and from the fake outside, which records addresses instead of
 * opening a browser. Loading the menu again within a test stands for a later start, since the
 * preferences stay with the harness.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Settings.h"
#include "engine/testing/FakeOutside.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "services/ParentalGate.h"
#include "services/PopupHandler.h"
#include "services/RateUsCheck.h"
#include "shell/MainMenuButtons.h"
#include "tests/services/GateTaps.h"

using engine::testing::Harness;

namespace {

constexpr const char* kGdpr = "ServicesCanvas/GDPRPanel";
constexpr const char* kRate = "ServicesCanvas/RateUsPanel";
constexpr const char* kExit = "ServicesCanvas/ExitPanel";

class MenuServices : public ::testing::Test {
 protected:
  // The member h is built before this body runs, so the harness already exists when the settings
  // are written. The expected addresses further down are made from these values, so a change here
  // must be repeated there.
  MenuServices() {
    engine::settings().set("storeAddress", "https://store.example");
    engine::settings().set("packageId", "org.tovendale.town");
    engine::settings().set("moreGamesAddress", "https://games.example");
  }
  // The main menu on a start after the consent was given, unless said otherwise.
  void openMenu(bool consentGiven = true) {
    // With false the key is left alone, not cleared: consent stored earlier in the same test still
    // counts.
    if (consentGiven) h.prefs().setInt("privacy", 1);
    h.loadScene("1.MainMenu");
  }
  // A path that does not exist makes h.object throw, so a misspelt path fails the test and does
  // not pass for a hidden panel.
  bool active(const char* path) const { return h.object(path).activeInHierarchy(); }
  // Looked up on each call, so it finds the component of the present scene after a second
  // loadScene.
  MainMenuButtons& menu() { return h.component<MainMenuButtons>("Services"); }

  Harness h;
};

TEST_F(MenuServices, TheConsentPanelShowsOnTheFirstStartUntilAccepted) {
  openMenu(false);
  EXPECT_TRUE(active(kGdpr));
  EXPECT_TRUE(menu().ispanel);
  h.tapObject("ServicesCanvas/GDPRPanel/Card/Accept");
  EXPECT_FALSE(active(kGdpr));
  EXPECT_EQ(h.prefs().getInt("privacy", 0), 1);
  EXPECT_EQ(h.prefs().getInt("PrivacyPolicy", 0), 1);
  // The second load is a later start with the same preferences: the stored consent alone has to
  // keep the panel away.
  h.loadScene("1.MainMenu");
  EXPECT_FALSE(active(kGdpr));
  EXPECT_FALSE(menu().ispanel);
}

TEST_F(MenuServices, TheBackKeyOffersRateUsOnceThenTheExitQuestion) {
  openMenu();
  // Three presses, three results: the first finds no "rateus" key, shows the panel and stores 1;
  // the second only closes that panel; the third finds the key stored and goes on to the exit
  // question.
  h.key(engine::Key::Escape);
  EXPECT_TRUE(active(kRate));
  EXPECT_EQ(h.prefs().getInt("rateus", 0), 1);
  h.key(engine::Key::Escape);
  EXPECT_FALSE(active(kRate));
  EXPECT_FALSE(menu().ispanel);
  h.key(engine::Key::Escape);
  EXPECT_TRUE(active(kExit));
  EXPECT_FALSE(active(kRate));
  h.tapObject("ServicesCanvas/ExitPanel/Card/No");
  EXPECT_FALSE(active(kExit));
  // "No" closed the question, so it has to be opened again before "Yes" can be tapped.
  h.key(engine::Key::Escape);
  h.tapObject("ServicesCanvas/ExitPanel/Card/Yes");
  EXPECT_TRUE(h.world().quitRequested());
}

TEST_F(MenuServices, TheBackKeyOverTheConsentPanelLeavesTheConsentPanelOpen) {
  openMenu(false);
  h.key(engine::Key::Escape);
  EXPECT_TRUE(active(kGdpr)) << "ClosePanel does not hide the consent panel";
  // The press clears ispanel although the consent panel is still showing, so the next press is
  // handled as if nothing were open and brings up rate-us.
  EXPECT_FALSE(menu().ispanel);
  h.key(engine::Key::Escape);
  EXPECT_TRUE(active(kRate));
}

TEST_F(MenuServices, AnAcceptedPrivacyPanelHidesItselfOnLaterStarts) {
  // Only "PrivacyPolicy" is stored here and "privacy" is not, which shows that the first key is
  // enough to hide the panel. The step after loading gives the panel a frame to do so.
  h.prefs().setInt("PrivacyPolicy", 1);
  openMenu(false);
  h.step();
  EXPECT_FALSE(active(kGdpr));
}

TEST_F(MenuServices, TheRatePopupShowsOnEveryThirdStartUntilRated) {
  // Indexed from 0, so entries 2 and 5 are the third and sixth starts. The counter reads one more
  // than the starts made: after the third start (start = 2) it is 4, and it keeps rising after a
  // showing.
  const bool shown[] = {false, false, true, false, false, true};
  for (int start = 0; start < 6; ++start) {
    SCOPED_TRACE(start + 1);
    openMenu();
    EXPECT_EQ(active(kRate), shown[start]);
    EXPECT_EQ(h.prefs().getInt("ratePopupCount", 0), start + 2);
  }
  h.prefs().setInt("AppRate", 1);
  openMenu();
  // Still the 7 left by the sixth start (5 + 2), so the seventh start added nothing.
  EXPECT_EQ(h.prefs().getInt("ratePopupCount", 0), 7) << "nothing counted once rated";
  EXPECT_FALSE(active(kRate));
}

TEST_F(MenuServices, ThreeStarsAskForASuggestionAndFourOpenTheStorePage) {
  openMenu();
  auto& rate = h.component<RateUsCheck>(kRate);
  // No "rateus" key is stored yet, so the back key opens the rate panel.
  h.key(engine::Key::Escape);
  h.tapObject("ServicesCanvas/RateUsPanel/Card/Stars/S2");
  EXPECT_EQ(h.prefs().getInt("AppRate", 0), 1);
  EXPECT_TRUE(active("ServicesCanvas/RateUsPanel/Card/SuggestionBox"));
  // The stars count from S0, so S2 is the third: s <= 2 expects S0, S1 and S2 lit, S3 and S4 dark.
  // All five buttons are locked once a choice is made.
  for (int s = 0; s < 5; ++s) {
    EXPECT_FALSE(rate.allStarsBtn[s]->interactable);
    EXPECT_EQ(rate.selectedStarsImg[s]->activeSelf(), s <= 2) << s;
  }
  EXPECT_TRUE(h.outside().opened.empty());
  // The suggestion box grows into view; after 0.6 seconds it must have reached full size.
  h.advance(0.6f);
  EXPECT_FLOAT_EQ(h.object("ServicesCanvas/RateUsPanel/Card/SuggestionBox").transform().localScale().x, 1);
  h.tapObject("ServicesCanvas/RateUsPanel/Card/SuggestionBox/Send");
  EXPECT_FALSE(active("ServicesCanvas/RateUsPanel/Card/SuggestionBox"));
  EXPECT_TRUE(active("ServicesCanvas/RateUsPanel/Card/ThankYou"));
  // The thank-you closes the panel by itself, and closing must also unlock and darken the stars,
  // or the second rating below could not be tapped.
  h.advance(1.1f);
  EXPECT_FALSE(active(kRate));
  EXPECT_TRUE(rate.allStarsBtn[0]->interactable);
  EXPECT_FALSE(rate.selectedStarsImg[0]->activeSelf());

  // Shown directly, because "rateus" is now stored and the back key would lead to the exit
  // question. S3 is the fourth star.
  h.object(kRate).setActive(true);
  h.tapObject("ServicesCanvas/RateUsPanel/Card/Stars/S3");
  EXPECT_FALSE(active("ServicesCanvas/RateUsPanel/Card/SuggestionBox")) << "three stars and up go to the store";
  EXPECT_EQ(h.outside().opened,
            (std::vector<std::string>{"https://store.example/store/apps/details?id=org.tovendale.town"}));
  EXPECT_TRUE(active("ServicesCanvas/RateUsPanel/Card/ThankYou"));
  EXPECT_FALSE(active("ServicesCanvas/RateUsPanel/Card/SuggestionBox"));
  h.advance(1.1f);
  EXPECT_FALSE(active(kRate));
}

TEST_F(MenuServices, EveryLinkWaitsForTheParentalGate) {
  engine::settings().set("parentalGate", "true");
  openMenu();
  auto& gate = h.component<ParentalGate>("ParentalGate");
  EXPECT_FALSE(gate.isOpen());
  h.tapObject("ServicesCanvas/buttons/MoreGames");
  ASSERT_TRUE(gate.isOpen());
  EXPECT_TRUE(h.outside().opened.empty());

  // A wrong answer closes the gate, drops the waiting link and counts one failed try; the later
  // right answer sets that count back to 0.
  test::answerGateWrongly(h);
  EXPECT_TRUE(h.outside().opened.empty()) << "a wrong answer opens nothing";
  EXPECT_FALSE(gate.isOpen()) << "and the child is back in the menu";
  EXPECT_TRUE(h.logged("gate: wrong answer, 1 failed try"));

  h.tapObject("ServicesCanvas/buttons/MoreGames");
  test::answerGate(h);
  EXPECT_FALSE(gate.isOpen());
  EXPECT_EQ(h.outside().opened, (std::vector<std::string>{"https://games.example"}));
  EXPECT_EQ(ParentalGate::failedTries(), 0) << "a grown-up who passes starts afresh";

  h.tapObject("ServicesCanvas/buttons/Privacy");
  h.tapObject("ParentalGate/Gate/Card/Cancel");
  EXPECT_FALSE(gate.isOpen());
  h.tapObject("ServicesCanvas/buttons/Share");
  EXPECT_TRUE(gate.isOpen());
  h.key(engine::Key::Escape);
  EXPECT_FALSE(gate.isOpen()) << "the back key closes the gate";
  EXPECT_FALSE(active(kRate)) << "and only the gate";
  // The one address is still the one from MoreGames: neither the cancelled Privacy nor the Share
  // left with the back key got through.
  EXPECT_EQ(h.outside().opened.size(), 1u);
  EXPECT_TRUE(h.outside().shared.empty());
  EXPECT_EQ(ParentalGate::failedTries(), 0) << "going back is no failed try";
}

TEST_F(MenuServices, AWebPageThatCannotBeOpenedIsReportedToTheGrownUp) {
  openMenu();
  // From here on the fake outside refuses to open anything, so each link must end in the notice.
  h.outside().noOpener = true;
  for (const char* button : {"ServicesCanvas/buttons/MoreGames", "ServicesCanvas/buttons/Privacy"}) {
    SCOPED_TRACE(button);
    h.tapObject(button);
    ASSERT_TRUE(active("ParentalGate/NotOpened"));
    EXPECT_EQ(h.component<engine::Text>("ParentalGate/NotOpened/Card/Title").text, "Could not open the web page");
    EXPECT_TRUE(h.logged("could not be opened"));
    h.key(engine::Key::Escape);
    EXPECT_FALSE(active("ParentalGate/NotOpened")) << "the back key closes it";
    EXPECT_FALSE(active(kRate)) << "and only it";
  }
  h.tapObject("ServicesCanvas/buttons/MoreGames");
  h.tapObject("ParentalGate/NotOpened/Card/OK");
  EXPECT_FALSE(active("ParentalGate/NotOpened"));
}

TEST_F(MenuServices, TheGatesQuestionIsInWordsWithATwoDigitAnswer) {
  engine::settings().set("parentalGate", "true");
  openMenu();
  auto& gate = h.component<ParentalGate>("ParentalGate");
  std::set<std::string> questions;
  for (int i = 0; i < 12; ++i) {
    h.tapObject("ServicesCanvas/buttons/Rate");
    // A reference to the live text, not a copy, so it is read before the next question replaces
    // it; the set keeps its own copy.
    const std::string& q = gate.question->text;
    questions.insert(q);
    EXPECT_TRUE(q.starts_with("Grown-ups only: ")) << q;
    EXPECT_NE(q.find(" \u00d7 "), std::string::npos) << q;
    EXPECT_EQ(q.find_first_of("0123456789"), std::string::npos) << "a child who knows digits reads nothing: " << q;
    EXPECT_GE(gate.product(), 10);
    EXPECT_LE(gate.product(), 99);
    h.tapObject("ParentalGate/Gate/Card/Cancel");
  }
  // The questions are drawn by chance and may repeat, so only five different ones in twelve are
  // asked for.
  EXPECT_GT(questions.size(), 4u);
  EXPECT_TRUE(h.outside().opened.empty());
  struct Case {
    int n;
    const char* words;
  };
  // The cases cover a single digit, a teen, a round ten, a hyphenated number and 100, which lies
  // above the largest product allowed.
  for (Case c :
       {Case{9, "nine"}, Case{12, "twelve"}, Case{40, "forty"}, Case{81, "eighty-one"}, Case{100, "one hundred"}})
    EXPECT_EQ(ParentalGate::numberWords(c.n), c.words);
}

}  // namespace
