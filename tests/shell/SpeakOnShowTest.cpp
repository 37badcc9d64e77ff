/*
 * Checks the spoken words of the game: which clip a text maps to, when it is said, and that voices
 * do not talk over each other. The first tests use made-up scenes with clips of known length, the
 * later ones the real menu, map, loading screen, parental gate and achievement banners.
 * Turn-taking is proved from the record of played sounds, by comparing when one clip began with
 * when the earlier one must have ended. The last test runs the content checker on a folder with
 * deliberate mistakes and needs no harness.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "engine/audio/AudioSystem.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/testing/ContentChecker.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "play/BgSoundController.h"
#include "rewards/AchievementManager.h"
#include "rewards/AchievementUpdater.h"
#include "rewards/GlobalConstants.h"
#include "services/ParentalGate.h"
#include "shell/MainMenu.h"
#include "shell/SpeakOnShow.h"
#include "tests/shell/ShellFixtures.h"

using engine::testing::Harness;
using engine::testing::HarnessOptions;
using shelltest::SceneFolder;

namespace {

const char* kEmptySplash = R"([{"name": "Floor"}])";

// A banner whose words are set as it appears, and three speakers shown at once.
const char* kSpeakers = R"([
  {"name": "Banner", "active": false, "children": [
    {"name": "Words", "Text": {"text": ""}, "AudioSource": {"playOnAwake": false},
     "SpeakOnShow": {"fallback": "hello"}}]},
  {"name": "Crowd", "active": false, "children": [
    {"name": "Long", "AudioSource": {"playOnAwake": false}, "SpeakOnShow": {"clip": "tune"}},
    {"name": "Short", "AudioSource": {"playOnAwake": false}, "SpeakOnShow": {"clip": "hello"}},
    {"name": "Impatient", "AudioSource": {"playOnAwake": false}, "SpeakOnShow": {"clip": "chime", "patience": 1}}]}])";

// The content folder already brings "tune" (2 s) and "hello" (0.5 s). These add a voice for "Well
// done!" but none for "fish", which is what forces the fallback.
const char* kSounds = R"({"clips": {
  "say_well_done": {"notes": [{"pitch": "G5", "seconds": 0.3}]},
  "chime": {"notes": [{"pitch": "A5", "seconds": 0.2}]}}})";

// When `clip` was first played, in game seconds; -1 when it was not.
double firstPlayed(const std::string& clip) {
  // The record runs from the earliest sound to the latest, so the first match is the first
  // playing.
  for (const auto& p : engine::audio().playedSounds())
    if (p.clip == clip) return p.gameSeconds;
  return -1;
}

// The clip must be in the current harness's library, since the result of the search is used
// unchecked.
double duration(const std::string& clip) { return engine::audio().library().find(clip)->durationSeconds(); }

}  // namespace

TEST(SpeakOnShow, AClipIsNamedAfterTheWordsItSays) {
  // Letters become lower case, each run of other characters becomes one underscore, and none is
  // left at either end. In the fourth case the accented letter and the space after it merge into
  // one underscore. Words with nothing to say give an empty name, without the prefix.
  const std::pair<const char*, const char*> cases[] = {{"Hello! Let's play!", "say_hello_let_s_play"},
                                                       {"Filling the bath...", "say_filling_the_bath"},
                                                       {"  Where shall we PLAY?", "say_where_shall_we_play"},
                                                       {"Caf\u00e9 2", "say_caf_2"},
                                                       {"...", ""},
                                                       {"", ""}};
  for (const auto& [words, clip] : cases) EXPECT_EQ(SpeakOnShow::clipNameFor(words), clip) << words;
}

TEST(SpeakOnShow, WordsSetAsTheTextAppearsAreSaidOrElseTheFallback) {
  SceneFolder content({{"0.Splash", kEmptySplash}, {"1.Speakers", kSpeakers}});
  // The harness loads its sounds from the folder, so the extra clips have to be written before it
  // is made.
  content.addSounds(kSounds);
  Harness h(HarnessOptions{.contentDir = content.dir()});
  h.loadScene("1.Speakers");
  for (const auto& [words, clip] : {std::pair{"Well done!", "say_well_done"}, {"fish", "hello"}}) {
    SCOPED_TRACE(words);
    // Forgets the previous round, so the comparison below sees just the clips of this one.
    engine::audio().clearPlayedSounds();
    // The banner is shown first and its words are set afterwards, in the same frame. A speaker
    // that read its text at the moment of being enabled would still see the old words.
    h.object("Banner").setActive(true);
    h.component<engine::Text>("Banner/Words").text = words;
    h.step(2);
    EXPECT_EQ(engine::audio().playedClips(), std::vector<std::string>{clip});
    h.object("Banner").setActive(false);
    // Longer than either clip (0.3 s and 0.5 s), so the next round's voice does not have to wait
    // for this one.
    h.advance(1);
  }
  EXPECT_TRUE(h.errors().empty());
}

TEST(SpeakOnShow, SpeakersTakeTurnsAndOneThatWaitedTooLongStaysQuiet) {
  SceneFolder content({{"0.Splash", kEmptySplash}, {"1.Speakers", kSpeakers}});
  content.addSounds(kSounds);
  Harness h(HarnessOptions{.contentDir = content.dir()});
  h.loadScene("1.Speakers");
  h.object("Crowd").setActive(true);
  // The long phrase takes 2 s and the short one 0.5 s after it, so 4 s is enough for both. The
  // third speaker has a patience of 1 s, which runs out while the first is still talking.
  h.advance(4);
  double longAt = firstPlayed("tune"), shortAt = firstPlayed("hello");
  ASSERT_GE(longAt, 0);
  ASSERT_GE(shortAt, 0);
  // The 0.02 s allows for a start that falls about one frame early.
  EXPECT_GE(shortAt, longAt + duration("tune") - 0.02) << "the second speaker talked over the first";
  EXPECT_EQ(firstPlayed("chime"), -1) << "a phrase that waited past its patience is said late";
}

TEST(SpeakOnShow, TheMenuGreetingIsSaidAfterTheWelcome) {
  Harness h;
  h.prefs().setInt("privacy", 1);
  h.loadScene("1.MainMenu");
  h.advance(6);
  // Both start times are asserted to be 0 or more before they are compared, because -1 for a clip
  // that was not played would make the comparison meaningless.
  double welcomeAt = firstPlayed("welcome"), greetingAt = firstPlayed("say_hello_let_s_play");
  ASSERT_GE(welcomeAt, 0);
  ASSERT_GE(greetingAt, 0) << "the greeting is not said";
  EXPECT_GE(greetingAt, welcomeAt + duration("welcome") - 0.02) << "the greeting talks over the welcome";
}

TEST(SpeakOnShow, TheTownMapAsksItsQuestionAndTheLoadingScreenSaysItsWordsThenThePrompt) {
  Harness h({.backgroundLoads = false});
  h.loadScene("2.Selection");
  h.advance(0.5f);
  EXPECT_EQ(shelltest::timesPlayed("say_where_shall_we_play"), 1);
  h.loadScene("4.Loading");
  h.advance(0.5f);
  EXPECT_EQ(shelltest::timesPlayed("say_filling_the_bath"), 1);
  h.advance(6);
  // The prompt is on screen by now; the comparison below shows that its voice still waited for the
  // loading words to finish.
  ASSERT_TRUE(h.object("Canvas/Screen/TapToContinue").activeSelf());
  double wordsAt = firstPlayed("say_filling_the_bath"), promptAt = firstPlayed("say_tap_to_play");
  ASSERT_GE(promptAt, 0) << "the prompt is not said";
  EXPECT_GE(promptAt, wordsAt + duration("say_filling_the_bath") - 0.02);
}

TEST(SpeakOnShow, TheParentalGateSaysWhoItIsForEachTimeItOpens) {
  Harness h;
  h.prefs().setInt("privacy", 1);
  h.loadScene("1.MainMenu");
  auto& gate = h.component<ParentalGate>("ParentalGate");
  h.step();
  // The gate is part of the menu scene from the start, so a speaker that did not wait to be shown
  // would already have spoken.
  EXPECT_EQ(shelltest::timesPlayed("ask_a_grown_up"), 0) << "said while closed";
  for (int time = 1; time <= 2; ++time) {
    gate.open([] {});
    h.advance(8);  // past the menu's own voices
    // The count covers the whole run, so it must equal the number of openings so far: 1, then 2.
    EXPECT_EQ(shelltest::timesPlayed("ask_a_grown_up"), time);
    gate.cancel();
    // Lets a frame pass with the gate closed, so that the next opening is a fresh appearance.
    h.step();
  }
}

TEST(SpeakOnShow, AchievementBannersCheerAndNameNoClipThatIsMissing) {
  Harness h;
  h.loadScene("3.WashRoom");
  // The washroom is loaded directly, without passing through the splash, so the overlay with the
  // banners is added by hand.
  h.addObjects(R"({"objects": [{"template": "AchievementsOverlay"}]})");
  h.step();
  // Each banner shows for 2 s, and its cheer is heard to the end within them.
  for (const auto& [progress, banner, cheer] :
       {std::tuple{25.0f, "ProgressBanner", "yay"}, {1000.0f, "UnlockBanner", "well_done"}}) {
    SCOPED_TRACE(banner);
    // Progress adds up on the same achievement: 25 brings the progress banner, and the further
    // 1000 completes it and brings the unlock banner.
    AchievementUpdater::addProgress("fish", progress);
    auto& shown = h.object(std::string("AchievementsOverlay/") + banner);
    while (!shown.activeSelf()) h.step();
    // Game time is also what the sound record uses, so the two can be compared directly.
    double shownAt = h.world().time().time;
    h.advance(2.5f);
    ASSERT_EQ(shelltest::timesPlayed(cheer), 1) << "the banner is silent";
    EXPECT_LE(firstPlayed(cheer) + duration(cheer), shownAt + 2) << "the banner hides mid-word";
  }
  // A missing clip is logged as an error containing "no clip"; other errors do not fail this test.
  for (const auto& e : h.errors()) EXPECT_EQ(e.find("no clip"), std::string::npos) << e;
}

TEST(SpeakOnShow, TheContentCheckerFindsWordsWithoutAClipAndASpeakerWithoutASource) {
  // "Good night!" has a source but no clip called say_good_night. "Well done!" has its clip, but
  // the second object has no AudioSource to play it. The third object has both, so exactly two
  // problems are expected, in scene order.
  const char* kBroken = R"([
    {"name": "Unsaid", "Text": {"text": "Good night!"}, "AudioSource": {"playOnAwake": false}, "SpeakOnShow": {}},
    {"name": "Mute", "Text": {"text": "Well done!"}, "SpeakOnShow": {}},
    {"name": "Fine", "Text": {"text": "Well done!"}, "AudioSource": {"playOnAwake": false}, "SpeakOnShow": {}}])";
  SceneFolder content({{"0.Splash", kEmptySplash}, {"1.Broken", kBroken}});
  content.addSounds(kSounds);
  std::vector<std::string> problems = engine::testing::checkContent(content.dir());
  ASSERT_EQ(problems.size(), 2u) << ::testing::PrintToString(problems);
  EXPECT_NE(problems[0].find("'Unsaid'"), std::string::npos);
  EXPECT_NE(problems[0].find("say_good_night"), std::string::npos);
  EXPECT_NE(problems[1].find("'Mute'"), std::string::npos);
  EXPECT_NE(problems[1].find("AudioSource"), std::string::npos);
}
