// The parents' corner of the main menu: behind the gate, its switches stored, the volume
// reaching every sound, one place tidied up, the friends tidied away, and a reset that keeps
// what is not progress.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "characters/Friends.h"
#include "characters/TapToCarrySetting.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/TweenSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Translation.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/InternetUse.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Settings.h"
#include "engine/testing/FakeOutside.h"
#include "engine/testing/Harness.h"
#include "play/BgSoundController.h"
#include "play/MotionSettings.h"
#include "play/SoundSettings.h"
#include "rewards/CollectableStar.h"
#include "services/ParentalGate.h"
#include "services/ReminderSettings.h"
#include "shell/ParentsCorner.h"
#include "shell/PhotoAlbum.h"
#include "shell/SceneMemory.h"
#include "tests/services/GateTaps.h"

using engine::testing::Harness;

namespace {

// Ends in a slash, so a control's name is joined straight on: "Gate/On" gives the tick inside the
// Gate switch.
constexpr const char* kCard = "Canvas/ParentsCorner/Panel/Card/";

// Drives the parents' corner from the menu scene. A test first calls openMenu, then opens the
// corner with openTheCorner or, when the gate is on, by tapping Open and answering; press works
// only on the card of the opened corner.
class ParentsCornerTest : public ::testing::Test {
 protected:
  // Both keys are written before the scene loads, so that no other panel is showing when the
  // corner is tapped.
  void openMenu() {
    h.prefs().setInt("privacy", 1);  // no consent panel
    h.prefs().setInt("AppRate", 1);  // no rate-us question
    h.loadScene("1.MainMenu");
  }
  ParentsCorner& corner() { return h.component<ParentsCorner>("Canvas/ParentsCorner"); }
  bool active(const std::string& path) const { return h.object(path).activeInHierarchy(); }
  void press(const std::string& control) { h.tapObject(kCard + control); }
  // Needs the gate to be off, since it does not answer any question. A failed ASSERT leaves only
  // this helper, and the calling test runs on, so later failures may be mere consequences of this
  // one.
  void openTheCorner() {
    h.tapObject("Canvas/ParentsCorner/Open");
    ASSERT_TRUE(corner().isOpen());
  }

  Harness h;
};

TEST_F(ParentsCornerTest, OpensOnlyThroughTheGateAndItsSwitchesAreStored) {
  engine::settings().set("parentalGate", "true");
  openMenu();
  auto& gate = h.component<ParentalGate>("ParentalGate");
  h.tapObject("Canvas/ParentsCorner/Open");
  ASSERT_TRUE(gate.isOpen());
  EXPECT_FALSE(corner().isOpen()) << "a child stops at the gate";
  test::answerGate(h);
  ASSERT_TRUE(corner().isOpen());
  EXPECT_FALSE(active("ServicesCanvas/buttons")) << "nothing of the menu sits above the panel";
  // A tap at the bare point (1500, 120), not at a named object, so it tests what really receives a
  // finger there while the corner is open.
  h.tap({960 + 540, 540 - 420});  // where the album's button is, under the card
  auto* album = h.world().findObjectOfType<PhotoAlbum>(true);
  // The album may not have been found at all, which is as good as closed here.
  EXPECT_FALSE(album && album->isOpen());
  EXPECT_TRUE(active(std::string(kCard) + "Gate/On"));
  EXPECT_TRUE(active(std::string(kCard) + "Memory/On")) << "remembering is on until a parent turns it off";

  press("Gate");
  // The default of -1 tells a stored 0 from a key that was never written; the same trick is used
  // for the other switches.
  EXPECT_EQ(h.prefs().getInt("ParentalGate", -1), 0);
  EXPECT_FALSE(active(std::string(kCard) + "Gate/On"));
  press("Memory");
  EXPECT_FALSE(SceneMemory::isOn());
  EXPECT_EQ(h.prefs().getInt("RememberWhereLeft", -1), 0);
  EXPECT_FALSE(active(std::string(kCard) + "Memory/On"));
  EXPECT_TRUE(active(std::string(kCard) + "Reminders/On")) << "reminders are on until a parent says no";
  press("Reminders");
  EXPECT_FALSE(ReminderSettings::isOn());
  EXPECT_EQ(h.prefs().getInt("Reminders", -1), 0);
  EXPECT_FALSE(active(std::string(kCard) + "Reminders/On"));
  EXPECT_FALSE(active(std::string(kCard) + "TapToCarry/On")) << "dragging is the way until a parent says";
  // This switch starts off, so the first press stores 1, where the first press on the switches
  // above stores 0.
  press("TapToCarry");
  EXPECT_TRUE(TapToCarrySetting::isOn());
  EXPECT_EQ(h.prefs().getInt("TapToCarry", -1), 1);
  EXPECT_TRUE(active(std::string(kCard) + "TapToCarry/On"));
  press("Close");
  EXPECT_FALSE(corner().isOpen());
  EXPECT_TRUE(active("ServicesCanvas/buttons"));

  // The setting still says "true", but the stored 0 wins over it, so the corner opens without a
  // question.
  h.tapObject("Canvas/ParentsCorner/Open");
  EXPECT_FALSE(gate.isOpen()) << "the parent turned the gate off";
  EXPECT_TRUE(corner().isOpen());
  // Turns the gate on again. The corner is already open and stays so; the gate is asked at the
  // next tap on Open.
  press("Gate");
  press("Close");
  h.tapObject("Canvas/ParentsCorner/Open");
  EXPECT_TRUE(gate.isOpen()) << "and on again";
  EXPECT_FALSE(corner().isOpen());
  // The text after << is only evaluated when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST_F(ParentsCornerTest, TheParentsChoiceOfTheGateOverridesTheSetting) {
  struct Case {
    const char* setting;
    int choice;  // -1: none stored
    bool on;
  };
  // A stored choice beats the setting in both directions: "true" with 0 is off, "false" with 1 is
  // on. Without one the setting decides. The last row shows that a stored value other than 0 and
  // 1, here 7, counts as on.
  for (Case c : {Case{"true", -1, true}, Case{"false", -1, false}, Case{"true", 0, false}, Case{"false", 1, true},
                 Case{"true", 7, true}}) {
    SCOPED_TRACE(std::string(c.setting) + " " + std::to_string(c.choice));
    engine::settings().set("parentalGate", c.setting);
    // All rows share one harness, so the key is deleted to keep a row without a choice from seeing
    // a value stored by a row before it.
    if (c.choice < 0) h.prefs().deleteKey("ParentalGate");
    else h.prefs().setInt("ParentalGate", c.choice);
    EXPECT_EQ(ParentalGate::isOn(), c.on);
    // When the gate is off, pass runs the callback before it returns, so the flag can be read on
    // the next line.
    bool passed = false;
    ParentalGate::pass([&] { passed = true; });  // no gate in this scene: refused when on
    EXPECT_EQ(passed, !c.on);
  }
}

TEST_F(ParentsCornerTest, TheVolumeAndMuteAreStoredAndReachEverySound) {
  openMenu();
  openTheCorner();
  auto& source = h.component<engine::AudioSource>("Menu/Welcome");
  // Looped, so that the sound is still playing at every later measurement. Its own volume of 0.5
  // makes the master volume visible as a factor: 0.5 at full, 0.3 at 60%.
  source.loop = true;
  source.volume = 0.5f;
  source.play();
  auto& audio = *h.world().system<engine::AudioSystem>();
  // Steps one frame first, so that a change made just before has reached the mixer, and asks the
  // source for its voice each time, as play() is called again later.
  auto heard = [&] {
    h.step();
    return audio.mixer().volume(source.voice());
  };
  EXPECT_FLOAT_EQ(heard(), 0.5f);
  EXPECT_EQ(h.object(std::string(kCard) + "Volume/Level").getComponent<engine::Text>()->text, "100%");

  // Each press takes off 0.2: 1.0, 0.8, 0.6. The sound is then heard at 0.5 x 0.6 = 0.3.
  press("Softer");
  press("Softer");
  EXPECT_NEAR(h.prefs().getFloat("MasterVolume"), 0.6f, 1e-5);
  EXPECT_EQ(h.object(std::string(kCard) + "Volume/Level").getComponent<engine::Text>()->text, "60%");
  EXPECT_NEAR(heard(), 0.3f, 1e-5) << "a playing sound follows";
  // From 0.6 three presses reach 0 and the other five must change nothing; on the way back five
  // reach 1 and three are spare.
  for (int i = 0; i < 8; ++i) press("Softer");
  EXPECT_FLOAT_EQ(SoundSettings::volume(), 0) << "no lower than silence";
  for (int i = 0; i < 8; ++i) press("Louder");
  EXPECT_FLOAT_EQ(SoundSettings::volume(), 1) << "no higher than full";

  press("Mute");
  EXPECT_EQ(h.prefs().getInt("MasterMute"), 1);
  EXPECT_TRUE(active(std::string(kCard) + "Mute/On"));
  EXPECT_FLOAT_EQ(heard(), 0);
  source.play();
  EXPECT_FLOAT_EQ(heard(), 0) << "a new sound is muted too";
  // The volume is already 1, so this press can only lift the mute, and the sound returns to its
  // own 0.5.
  press("Louder");
  EXPECT_FALSE(SoundSettings::muted()) << "louder means the parent wants to hear it";
  EXPECT_FLOAT_EQ(heard(), 0.5f);
}

TEST(ParentsCornerSound, TheStoredVolumeIsAppliedFromTheFirstFrame) {
  Harness h;
  // Stored before the first scene is loaded, as it would be by an earlier run.
  h.prefs().setFloat("MasterVolume", 0.4f);
  h.loadScene("3.WashRoom");
  EXPECT_NEAR(h.world().system<engine::AudioSystem>()->masterVolume(), 0.4f, 1e-5);
  // The mute is written straight to the store, then setVolume applies it. Unlike the Louder
  // button, setVolume does not lift a mute, so the result is 0 and not 0.8.
  h.prefs().setInt("MasterMute", 1);
  SoundSettings::setVolume(0.8f);
  EXPECT_FLOAT_EQ(h.world().system<engine::AudioSystem>()->masterVolume(), 0);
}

TEST_F(ParentsCornerTest, CalmMotionIsOffAsShippedStoredAndSoftensTheMusicAndTheGlows) {
  openMenu();
  openTheCorner();
  auto& audio = *h.world().system<engine::AudioSystem>();
  auto* music = h.world().findObjectOfType<BgSoundController>()->gameObject().getComponent<engine::AudioSource>();
  ASSERT_TRUE(music && music->isPlaying());
  // Reads the music's level as the mixer has it, after a frame in which a changed switch can take
  // effect.
  auto heard = [&] {
    h.step();
    return audio.mixer().volume(music->voice());
  };
  auto& glow = h.object("Canvas/Glows/Glow1").transform();
  // The turn made in a single frame, so two calls can be compared whatever angle the glow has
  // reached.
  auto glowTurn = [&] {
    float before = glow.localRotation();
    h.step();
    return glow.localRotation() - before;
  };
  // Measured before the switch is touched; the later checks compare with these values, so they
  // hold for any music volume or glow speed.
  const float full = heard(), fullTurn = glowTurn();
  EXPECT_GT(full, 0);
  EXPECT_FALSE(active(std::string(kCard) + "Calm/On"));

  press("Calm");
  EXPECT_TRUE(MotionSettings::calm());
  EXPECT_EQ(h.prefs().getInt("CalmMotion", -1), 1);
  EXPECT_TRUE(active(std::string(kCard) + "Calm/On"));
  EXPECT_NEAR(heard(), full * MotionSettings::kCalmMusicLevel, 1e-5) << "the playing music is softer at once";
  EXPECT_NEAR(glowTurn(), fullTurn / 2, 1e-4);
  // An ordinary sound, started while calm is on, must be heard at its own full volume: calm lowers
  // the music only.
  auto* click = h.world().find("Menu/Welcome")->getComponent<engine::AudioSource>();
  click->play();
  h.step();
  EXPECT_NEAR(audio.mixer().volume(click->voice()), click->volume, 1e-5) << "the sounds of play are not softer";

  press("Calm");
  EXPECT_EQ(h.prefs().getInt("CalmMotion", -1), 0);
  // Switching back must restore the very level measured at the start, so the softening may not
  // pile up.
  EXPECT_NEAR(heard(), full, 1e-5);
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST(ParentsCornerCalm, TheStoredChoiceCalmsEveryWorldFromItsFirstFrame) {
  Harness h;
  // Stored before any scene is loaded. The tween, animation and audio systems each hold the state
  // themselves, so all three are checked.
  h.prefs().setInt("CalmMotion", 1);
  h.loadScene("3.WashRoom");
  EXPECT_TRUE(h.world().system<engine::TweenSystem>()->calm());
  EXPECT_TRUE(h.world().system<engine::AnimationSystem>()->calm());
  EXPECT_FLOAT_EQ(h.world().system<engine::AudioSystem>()->musicLevel(), MotionSettings::kCalmMusicLevel);
}

TEST_F(ParentsCornerTest, TidiesUpTheChosenPlaceOnly) {
  openMenu();
  openTheCorner();
  const std::vector<std::string>& list = h.world().buildList();
  // Two places get something to forget, so that tidying one can be seen to spare the other. The
  // content does not matter, as only the presence of the keys is checked.
  h.prefs().setString(SceneMemory::keyOf("3.WashRoom"), "{}");
  h.prefs().setString(SceneMemory::keyOf(list.back()), "{}");
  EXPECT_EQ(corner().chosenScene(), "3.WashRoom");
  EXPECT_EQ(h.object(std::string(kCard) + "Scene/Name").getComponent<engine::Text>()->text, "Wash Room");
  // The choice starts at the wash room. Previous wraps to the last scene of the list, two presses
  // of Next go past the wash room to the place after it, and one Previous comes back, so TidyUp
  // acts on the wash room.
  press("Previous");
  EXPECT_EQ(corner().chosenScene(), list.back()) << "the choice goes round";
  press("Next");
  press("Next");
  EXPECT_NE(corner().chosenScene(), "4.Loading") << "the loading screen is no place to tidy";
  press("Previous");
  press("TidyUp");
  EXPECT_FALSE(h.prefs().hasKey(SceneMemory::keyOf("3.WashRoom")));
  EXPECT_TRUE(h.prefs().hasKey(SceneMemory::keyOf(list.back())));
  EXPECT_TRUE(active(std::string(kCard) + "Done"));
  // The "Done" mark belongs to the place just tidied, so choosing another one clears it.
  press("Next");
  EXPECT_FALSE(active(std::string(kCard) + "Done"));
}

TEST_F(ParentsCornerTest, TidiesAwayTheFriendsFromEveryPlace) {
  Friends::add(FriendLook{0, 1, 2, 3, 4, 5});
  Friends::add(FriendLook{0, 5, 4, 3, 2, 1});
  // Proves first that the friends do appear in a room; without this the check for their absence
  // below would prove nothing.
  h.loadScene("3.WashRoom");
  ASSERT_NO_THROW(h.object("Canvas/Panel/Content/Friend2"));
  openMenu();
  openTheCorner();
  press("TidyFriends");
  EXPECT_EQ(Friends::count(), 0u);
  EXPECT_TRUE(active(std::string(kCard) + "Done"));
  // The room is loaded anew, since opening the menu replaced it. h.object throws for a path that
  // does not exist, which is how the missing friend is detected.
  h.loadScene("3.WashRoom");
  EXPECT_THROW(h.object("Canvas/Panel/Content/Friend1"), std::runtime_error);
  // The first two friends had the ids 1 and 2. Tidying empties the list but does not start the
  // numbering again, so an old id is not given to a new friend.
  EXPECT_EQ(Friends::add(FriendLook{}).id, 3) << "a friend made later is a new one";
}

TEST_F(ParentsCornerTest, TheLanguageIsPickedByItsOwnNameAndKeptForTheNextStart) {
  h.prefs().setInt("ParentalGate", 0);
  openMenu();
  openTheCorner();
  // Reads shownText, the words after translation, where the other tests compare the text field.
  auto shown = [&](const std::string& control) { return h.component<engine::Text>(kCard + control).shownText(); };
  EXPECT_EQ(shown("Language/Name"), "English");
  press("NextLanguage");
  EXPECT_EQ(h.world().translation().language(), "de");
  EXPECT_EQ(h.prefs().getString("language"), "de") << "the next start speaks German too";
  EXPECT_EQ(shown("Language/Name"), "Deutsch");
  EXPECT_EQ(shown("Title"), "Elternbereich") << "the panel turns German at once";
  EXPECT_EQ(shown("Version"), "Version 0.1.0");
  EXPECT_EQ(shown("Scene/Name"), "Badezimmer") << "the place to tidy up is named in German";

  // From German, two steps back: the first reaches English, the start of the list, and the second
  // wraps round to its end.
  for (int i = 0; i < 2; ++i) press("PreviousLanguage");
  EXPECT_EQ(shown("Language/Name"), "中文（简体）") << "the list goes round, backwards too";
  press("PreviousLanguage");
  EXPECT_EQ(shown("Language/Name"), "日本語");
  press("PreviousLanguage");
  EXPECT_EQ(shown("Language/Name"), "العربية");
  h.step(1);
  // The two arrows swap sides in a language written from right to left, so "previous" must have
  // the larger x; the same comparison turns round after leaving Arabic.
  float prevX = h.object(kCard + std::string("PreviousLanguage")).transform().localPosition().x;
  float nextX = h.object(kCard + std::string("NextLanguage")).transform().localPosition().x;
  EXPECT_GT(prevX, nextX) << "in Arabic the corner reads from the right";
  press("NextLanguage");
  h.step(1);
  EXPECT_LT(h.object(kCard + std::string("PreviousLanguage")).transform().localPosition().x,
            h.object(kCard + std::string("NextLanguage")).transform().localPosition().x)
      << "and back in Japanese";
}

TEST_F(ParentsCornerTest, ResetForgetsTheProgressAfterAskingAndKeepsTheRest) {
  openMenu();
  openTheCorner();
  // The keys a reset must leave alone. A new preference that is not progress belongs here too, or
  // nothing in this test notices its loss.
  const std::vector<std::string> kept = {
      "StartDate", "AlreadyStarted", "updateCounter", "Show_Kiv",          "privacy",      "PrivacyPolicy", "rateus",
      "AppRate",   "ratePopupCount", "ParentalGate",  "RememberWhereLeft", "MasterVolume", "MasterMute",    "Reminders",
      "language",  "CalmMotion",     "Friends",       "FriendsMade",       "TapToCarry"};
  const std::vector<std::string> progress = {"Coins", "Achievement_Washer", "Stars", "GiftWon3",
                                             SceneMemory::keyOf("3.WashRoom")};
  // Every key gets a plain number, even those that normally hold text or a fraction, because only
  // their presence is checked afterwards.
  for (const auto& key : kept) h.prefs().setInt(key, 1);
  for (const auto& key : progress) h.prefs().setInt(key, 5);

  press("Reset");
  const std::string confirmation = "Canvas/ParentsCorner/Panel/Confirmation";
  ASSERT_TRUE(active(confirmation));
  const std::string words = h.object(confirmation + "/Card/Words").getComponent<engine::Text>()->text;
  // The question must name each kind of thing that will be lost, so a parent knows what "Yes"
  // means.
  for (const char* lost : {"achievement", "stars", "gifts", "coins", "where things were left"})
    EXPECT_NE(words.find(lost), std::string::npos) << lost;
  h.tapObject(confirmation + "/Card/No");
  EXPECT_FALSE(active(confirmation));
  EXPECT_TRUE(h.prefs().hasKey("Coins")) << "no means nothing is lost";
  // Called directly while no question is open: it must do nothing then, so no stray call can wipe
  // the progress.
  corner().confirmReset();
  EXPECT_TRUE(h.prefs().hasKey("Coins")) << "only an answered question resets";

  // Four stars in this run's bar.
  h.addObjects(R"({"objects": [{"name": "Star", "star_gotopos": {"pos": "Star"}},
    {"name": "S0", "tag": "chk_pos"}, {"name": "S1", "tag": "chk_pos"}, {"name": "S2", "tag": "chk_pos"},
    {"name": "S3", "tag": "chk_pos"}, {"name": "S4", "tag": "chk_pos"}, {"name": "S5", "tag": "chk_pos"}]})");
  // Each call collects the same star once more and lights another of the six slots, so four calls
  // light four.
  for (int star = 0; star < 4; ++star) h.component<CollectableStar>("Star").stopPress();
  // Makes sure that the bar is not empty beforehand, or the 0 expected after the reset would show
  // nothing.
  ASSERT_EQ(CollectableStar::litSlots(), 4);
  press("Reset");
  h.tapObject(confirmation + "/Card/Yes");
  EXPECT_FALSE(active(confirmation));
  for (const auto& key : progress) EXPECT_FALSE(h.prefs().hasKey(key)) << key;
  for (const auto& key : kept) EXPECT_TRUE(h.prefs().hasKey(key)) << key;
  EXPECT_EQ(CollectableStar::litSlots(), 0) << "the star bar is empty again";
  EXPECT_TRUE(active(std::string(kCard) + "Done"));
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST_F(ParentsCornerTest, TheBackKeyClosesTheQuestionThenTheCornerAndNothingElse) {
  openMenu();
  openTheCorner();
  press("Reset");
  h.key(engine::Key::Escape);
  EXPECT_FALSE(active("Canvas/ParentsCorner/Panel/Confirmation"));
  EXPECT_TRUE(corner().isOpen());
  // The menu listens to the back key as well, so after each press its own two panels must have
  // stayed closed.
  auto nothingElse = [&] {
    EXPECT_FALSE(active("ServicesCanvas/RateUsPanel"));
    EXPECT_FALSE(active("ServicesCanvas/ExitPanel"));
  };
  nothingElse();
  h.key(engine::Key::Escape);
  EXPECT_FALSE(corner().isOpen());
  nothingElse();

  // The gate is switched on with the menu already loaded; the next tap on Open already obeys it.
  engine::settings().set("parentalGate", "true");
  auto& gate = h.component<ParentalGate>("ParentalGate");
  h.tapObject("Canvas/ParentsCorner/Open");
  test::answerGate(h);
  // Having passed the gate to enter the corner is not enough: a link that leaves the game asks
  // again.
  press("Policy");
  ASSERT_TRUE(gate.isOpen()) << "the whole policy is outside the game";
  h.key(engine::Key::Escape);
  EXPECT_FALSE(gate.isOpen());
  EXPECT_TRUE(corner().isOpen()) << "one press closes one thing";
}

TEST_F(ParentsCornerTest, ShowsThePrivacyTextAndTheVersion) {
  openMenu();
  openTheCorner();
  EXPECT_EQ(h.object(std::string(kCard) + "Version").getComponent<engine::Text>()->text, "Version 0.1.0");
  EXPECT_FALSE(h.object(std::string(kCard) + "Privacy").getComponent<engine::Text>()->text.empty());
  press("Policy");
  EXPECT_EQ(h.outside().opened.size(), 1u) << "the whole policy opens (the harness's gate is off)";
}

TEST_F(ParentsCornerTest, TheInternetSwitchIsOffAsShippedAndThePrivacyTextSaysWhatGoesWhere) {
  // Set before the corner is opened, together with no service address, which is the case the first
  // text describes.
  engine::settings().set("useInternet", "false");
  openMenu();
  openTheCorner();
  // Fetches the text on each call, because the words change with the addresses and with the
  // switch.
  auto privacy = [&] { return h.object(std::string(kCard) + "InternetUse").getComponent<engine::Text>()->text; };
  EXPECT_FALSE(active(std::string(kCard) + "Internet/On"));
  EXPECT_NE(privacy().find("no internet address set: it sends nothing"), std::string::npos) << privacy();
  press("Policy");
  EXPECT_EQ(h.outside().opened.size(), 1u) << "a web page opens in the browser with the internet off too";

  engine::settings().set("analyticsAddress", "https://stats.example:8443/events");
  engine::settings().set("gifPromotionAddress", "https://promo.example/gif.json");
  // Closed and opened again after the addresses were set, so the text is read as a parent would
  // find it on the next visit.
  press("Close");
  openTheCorner();
  // With the switch still off, the text must name both places and also say that nothing is sent
  // now.
  for (const char* words :
       {"stats.example", "promo.example", "nothing else is sent", "nothing is sent now", "no name or device id"})
    EXPECT_NE(privacy().find(words), std::string::npos) << words << " in: " << privacy();
  EXPECT_EQ(privacy().find("switches"), std::string::npos) << "only the services that have an address";

  // One press stores the choice and makes internetAllowed true at once, without a new scene; the
  // second press takes it back.
  press("Internet");
  EXPECT_EQ(h.prefs().getInt("UseInternet", -1), 1);
  EXPECT_TRUE(engine::internetAllowed());
  EXPECT_TRUE(active(std::string(kCard) + "Internet/On"));
  EXPECT_NE(privacy().find("It is on"), std::string::npos);
  EXPECT_TRUE(ParentsCorner::keptOnReset("UseInternet")) << "a reset of progress keeps the parents' choice";
  press("Internet");
  EXPECT_FALSE(engine::internetAllowed());
}

}  // namespace

// A store that keeps nothing (here its place holds a link, as on a disk that takes no
// journal either): one line of the corner says so, and goes once changes are kept again.
TEST_F(ParentsCornerTest, SaysOnceThatProgressCannotBeSavedRightNow) {
  openMenu();
  openTheCorner();
  EXPECT_FALSE(active(std::string(kCard) + "NotSaved"));
  // Closed while the store still works, so that opening it again below shows the corner as it is
  // with a failing store.
  corner().close();

  const std::filesystem::path unwritable = h.dataDir() / "unwritable";
  std::filesystem::create_directories(unwritable);
  // The link must be in place before the store is opened there, since it stands where the store's
  // own file would be.
  std::filesystem::create_symlink(h.dataDir() / "elsewhere.sqlite", unwritable / "prefs.sqlite");
  // Replaces the store behind engine::prefs() for everything that follows, so the change to
  // "Coins" goes to the failing place.
  engine::openPreferences(unwritable);
  engine::prefs().setInt("Coins", 3);
  h.clearLog();
  openTheCorner();
  EXPECT_TRUE(active(std::string(kCard) + "NotSaved"));
  EXPECT_EQ(h.object(std::string(kCard) + "NotSaved").getComponent<engine::Text>()->text,
            "Progress cannot be saved right now.");

  // Goes back to the harness's own folder. The corner stays open this time, and a single step must
  // be enough for the line to vanish.
  engine::openPreferences(h.dataDir());
  h.step();
  EXPECT_FALSE(active(std::string(kCard) + "NotSaved")) << "changes are kept again";
}
