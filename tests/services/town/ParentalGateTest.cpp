// The parental gate against a child: wrong answers close it, two of them make it refuse for
// half a minute (in words and spoken), and random tapping over the whole screen never gets
// through.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Settings.h"
#include "engine/testing/FakeOutside.h"
#include "engine/testing/Harness.h"
#include "services/ParentalGate.h"
#include "tests/services/GateTaps.h"

using engine::testing::Harness;

namespace {

// A big door that leads out of the game (the privacy page), and the gate before it.
constexpr const char* kFixture = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "Camera": {}},
  {"name": "Canvas", "Canvas": {}, "children": [
    {"name": "Door", "pos": [-500, -250], "size": [500, 360], "Image": {"sprite": "services_link_button"},
     "PrivacyPanel_Kiv": {},
     "Button": {"onClick": [{"target": "Canvas/Door", "method": "PrivacyPanel_Kiv.VisitWebsite"}]}}]},
  {"template": "ParentalGate"}]})";

constexpr engine::Vec2 kBesideTheCard{60, 60};  // canvas pixels, on the dimmed screen

// Puts a door behind the gate, so a test can judge the gate by what arrives in h.outside().opened.
// Because the wall clock follows game time, h.advance() also runs down a refusal.
class GateTest : public ::testing::Test {
 protected:
  explicit GateTest(float frameSeconds = 1.0f / 60) : h({.frameSeconds = frameSeconds}) {
    engine::settings().set("parentalGate", "true");
    // The refusal is kept in wall-clock time; here that clock follows the game's.
    engine::setWallClock([this] {
      // Seconds held in a double do not convert implicitly to the system clock's own duration,
      // hence the cast before they are added to kStart.
      auto since = std::chrono::duration<double>(h.world().time().time);
      return kStart + std::chrono::duration_cast<std::chrono::system_clock::duration>(since);
    });
    h.addObjects(kFixture);
    h.step();
  }
  // The installed clock captures this fixture and reads its world, so it has to be removed before
  // the harness is destroyed.
  ~GateTest() override { engine::setWallClock(nullptr); }

  ParentalGate& gate() { return h.component<ParentalGate>("ParentalGate"); }
  bool active(const char* path) { return h.object(path).activeInHierarchy(); }
  std::string refusalWords() { return gate().refusalText->text; }

  static inline const engine::WallTime kStart = engine::fromUnixMilliseconds(1'700'000'000'000);
  Harness h;
};

TEST_F(GateTest, TwoWrongAnswersRefuseForThirtySecondsInWordsAndSpoken) {
  h.tapObject("Canvas/Door");
  // Types the product plus one, but 98 when the product is 99, since 100 would need a third key.
  test::answerGateWrongly(h);
  EXPECT_FALSE(gate().isOpen()) << "back where the child was";
  EXPECT_EQ(ParentalGate::failedTries(), 1);

  h.tapObject("Canvas/Door");
  ASSERT_TRUE(gate().isOpen()) << "one wrong answer does not lock a grown-up out";
  EXPECT_TRUE(active("ParentalGate/Gate/Card/Pad"));
  h.tap(kBesideTheCard);  // a tap beside the pad is a guess too
  EXPECT_TRUE(h.logged("gate: wrong answer, 2 failed tries"));
  ASSERT_TRUE(gate().isOpen()) << "it stays to say why";
  EXPECT_TRUE(gate().refusing());
  EXPECT_FALSE(active("ParentalGate/Gate/Card/Pad"));
  EXPECT_TRUE(active("ParentalGate/Gate/Card/Refusal"));
  EXPECT_NE(refusalWords().find("Ask a grown-up"), std::string::npos) << refusalWords();
  EXPECT_NE(refusalWords().find("thirty seconds"), std::string::npos) << refusalWords();
  h.advance(4);  // once the gate's own greeting has finished
  EXPECT_EQ(h.component<engine::AudioSource>("ParentalGate/Gate/Card/Refusal").clip.name, "ask_a_grown_up")
      << "the refusal is spoken too";

  h.tapObject("ParentalGate/Gate/Card/Cancel");
  // With the 4 seconds above, about 20 of the 30 seconds have passed, so the words must now speak
  // of ten.
  h.advance(16);
  h.tapObject("Canvas/Door");
  ASSERT_TRUE(gate().isOpen());
  EXPECT_TRUE(gate().refusing()) << "another door, the same refusal";
  EXPECT_NE(refusalWords().find("ten seconds"), std::string::npos) << refusalWords();
  // Calls press() directly because the pad is hidden and its keys can't be tapped. The two calls
  // enter the tens and the units of the right product, so only the refusal can be what keeps the
  // door shut.
  gate().press(gate().product() / 10);
  gate().press(gate().product() % 10);
  EXPECT_TRUE(h.outside().opened.empty()) << "no answer is taken while it refuses";
  h.tap(kBesideTheCard);
  EXPECT_FALSE(gate().isOpen()) << "a tap beside the words goes back";

  // 20 + 11 seconds lie just past the end of the refusal.
  h.advance(11);
  h.tapObject("Canvas/Door");
  EXPECT_FALSE(gate().refusing());
  EXPECT_TRUE(active("ParentalGate/Gate/Card/Pad"));
  test::answerGate(h);
  EXPECT_EQ(h.outside().opened.size(), 1u) << "after the half minute a grown-up gets through";
}

TEST_F(GateTest, TheRefusalOutlastsTheScene) {
  // The first wrong tap closes the gate, so the door can be tapped again; the second leaves it
  // open and refusing.
  for (int i = 0; i < 2; ++i) {
    h.tapObject("Canvas/Door");
    h.tapObject("ParentalGate/Gate/Card/Question");  // on the card, not on a key
  }
  EXPECT_TRUE(gate().refusing());
  h.loadScene("1.MainMenu");
  engine::settings().set("parentalGate", "true");
  bool passed = false;
  // Asks the gate directly, without a door. The gate is looked up through current() here because
  // the scene has been replaced, and the callback must not run while the refusal lasts.
  ParentalGate::pass([&] { passed = true; });
  ASSERT_TRUE(ParentalGate::current()->isOpen());
  EXPECT_TRUE(ParentalGate::current()->refusing());
  EXPECT_FALSE(passed);
}

// Bigger frames: the same game logic, fewer of them to run.
class RandomTaps : public GateTest {
 protected:
  RandomTaps() : GateTest(1.0f / 20) {}
};

// Plays 1000 separate sessions of random taps and counts those in which something outside the game
// was opened. The expected number is zero, not merely a low rate.
TEST_F(RandomTaps, NoneOfAThousandHalfMinutesOfRandomTappingGetsThrough) {
  constexpr int kSessions = 1000;
  constexpr double kSessionSeconds = 30;
  int passed = 0, openings = 0, taps = 0, tries = 0;
  for (int session = 0; session < kSessions; ++session) {
    // The failed tries and the end of the refusal are kept in preferences. Without removing both,
    // a refusal from one session would shield the gate in the next and make the result look better
    // than it is.
    h.prefs().deleteKey("GateFailedTries");
    h.prefs().deleteKey("GateRefusedUntil");
    if (gate().isOpen()) gate().cancel();
    h.outside().opened.clear();
    h.clearLog();
    // Seeded with the session number, so a run with the same standard library repeats the same
    // taps and a failing session can be replayed.
    std::mt19937 random(static_cast<unsigned>(session + 1));
    std::uniform_real_distribution<float> x(0, 1920), y(0, 1080), pause(0.1f, 0.5f);
    bool wasOpen = false;
    // Waits of 0.1 to 0.5 seconds average 0.3, which gives about 100 taps a session and about
    // 100,000 in all.
    for (double t = 0; t < kSessionSeconds; ++taps) {
      float wait = pause(random);
      h.advance(wait);
      t += wait;
      h.tap({x(random), y(random)});
      // Counts only the change from closed to open, and only when the gate offers its pad; an
      // opening that merely shows the refusal gives no chance to guess.
      if (gate().isOpen() && !wasOpen && !gate().refusing()) ++openings;
      wasOpen = gate().isOpen();
    }
    // The log was cleared when the session began, so these are its own wrong answers.
    for (const auto& line : engine::logging::lines())
      if (line.text.starts_with("gate: wrong answer")) ++tries;
    if (!h.outside().opened.empty()) ++passed;
  }
  std::printf(
      "random taps: %d sessions of %.0f s, %d taps, %d gate openings, %d wrong answers, %d got through "
      "(rate %.4f)\n",
      kSessions, kSessionSeconds, taps, openings, tries, passed, double(passed) / kSessions);
  // Without this check the test could pass because the taps never found the door. It asks for more
  // than 500 openings over the 1000 sessions.
  EXPECT_GT(openings, kSessions / 2) << "the door is found often: the gate itself is what holds";
  EXPECT_EQ(passed, 0);
}

}  // namespace
