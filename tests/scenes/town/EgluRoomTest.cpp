/*
 * Plays the igloo room in a simulated run. The fixture loads the scene and its rewards objects
 * into a harness of its own for each test, which then taps objects by path or calls the room's
 * click handlers directly. Time moves only when a test steps or advances the harness, so checks on
 * timing sit a little before or after the expected moment to allow for whole frames. Results are
 * read back from sprites, sounds, transforms and the stored achievement progress.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "rewards/AchievementUpdater.h"
#include "scenes/egluroom/EgluRoomScene.h"
#include "scenes/shared/MoveLeftRight.h"

using engine::testing::Harness;

namespace {

// The igloo room with the store and updater that the persistent overlays bring in a run.
class EgluRoom : public ::testing::Test {
 protected:
  void SetUp() override {
    h.loadScene("11.EgluRoom");
    h.addObjects(R"({ "objects": [ { "name": "Rewards", "Mubo_GameData": {}, "AchievementUpdater": {} } ] })");
    h.step();
  }

  EgluRoomScene& room() { return h.component<EgluRoomScene>("EgluRoomScene"); }
  void tap(const std::string& path) { h.tapObject("Canvas/Room/" + path); }
  // Gives an empty string once a test has cleared the sprite with {}, which lets it tell a frame
  // drawn by the animal from the picture that was there before.
  std::string dogShows() { return room().dog->sprite.name; }
  // A key with nothing stored reads as 0, the base from which the tests count their fifties.
  float progress(const char* achievement) { return engine::prefs().getFloat(achievement, 0); }
  // A turn negates this scale, so the tests look for the exact opposite value.
  float frontScale() { return room().peguinFrontScalling->transform().localScale().x; }

  Harness h;
};

}  // namespace

TEST_F(EgluRoom, StartTurnsMultiTouchOffAndSetsTheAnimalsAtTheirLastFrames) {
  EXPECT_FALSE(engine::input().multiTouchEnabled());
  EXPECT_FALSE(room().dogStatus || room().foxStatus);
  room().dog->sprite = {};  // so that the frames shown are the animals' own
  room().fox->sprite = {};
  room().dogClicked();
  room().foxClicked();
  h.advance(0.05f);
  EXPECT_EQ(dogShows(), "igloo_dog_7") << "the dog starts at its last frame";
  // 0.13 s in all: past the fox's first step at 0.1 s and short of a second at 0.2 s.
  h.advance(0.08f);
  EXPECT_EQ(room().fox->sprite.name, "igloo_fox_5") << "the fox starts at its last frame";
}

TEST_F(EgluRoom, TheDogCountsDownFromItsLastFrameAndStartsOver) {
  room().dog->sprite = {};  // so that the first frame shown is seen
  room().dogClicked();
  double tapped = h.world().time().time;
  // Stays -1 if no frame ever appears, and then fails the lower bound below.
  double firstAt = -1;
  std::vector<std::string> shown;
  // Ten entries cover the eight frames and the wrap to 7 and 6. The limit of 2 s ends the loop if
  // the animation stands still.
  while (shown.size() < 10 && h.world().time().time - tapped < 2) {
    h.step();
    // Only changes are recorded: a frame held over several steps counts once, and the cleared
    // sprite is passed over.
    if (dogShows().empty() || (!shown.empty() && shown.back() == dogShows())) continue;
    if (shown.empty()) firstAt = h.world().time().time - tapped;
    shown.push_back(dogShows());
  }
  EXPECT_GE(firstAt, 0.04 - 1e-6) << "the first frame waits 0.04 s";
  EXPECT_LT(firstAt, 0.07);
  const std::vector<std::string> expected = {"igloo_dog_7", "igloo_dog_6", "igloo_dog_5", "igloo_dog_4", "igloo_dog_3",
                                             "igloo_dog_2", "igloo_dog_1", "igloo_dog_0", "igloo_dog_7", "igloo_dog_6"};
  EXPECT_EQ(shown, expected);
}

TEST_F(EgluRoom, AStoppedDogResumesWithTheFrameAfterTheOneShown) {
  room().dogClicked();
  h.advance(0.13f);
  room().dogClicked();
  EXPECT_FALSE(room().dogStatus);
  EXPECT_EQ(room().dogRoutine(), 0u);
  const std::string frame = "igloo_dog_";
  std::string stoppedAt = dogShows();
  // Exactly one character may follow the prefix, so that the number can be read from it below.
  ASSERT_TRUE(stoppedAt.starts_with(frame) && stoppedAt.size() == frame.size() + 1) << stoppedAt;
  // Frames count down, so a dog stopped at igloo_dog_5 must go on with igloo_dog_4. Frame 0 would
  // wrap to 7, which this sum does not cover, hence the check that follows.
  int next = std::stoi(stoppedAt.substr(frame.size())) - 1;
  ASSERT_GE(next, 0) << "stopped before its first frame";
  h.advance(1);
  EXPECT_EQ(dogShows(), stoppedAt) << "the dog keeps the frame it shows";
  room().dogClicked();
  h.advance(0.05f);
  EXPECT_EQ(dogShows(), "igloo_dog_" + std::to_string(next));
}

TEST_F(EgluRoom, TheFoxStepsEveryTenthOfASecond) {
  tap("Fox");
  h.advance(0.08f);
  EXPECT_EQ(room().fox->sprite.name, "igloo_fox_5") << "its start frame, not yet replaced";
  // The start frame and the first step's frame are both igloo_fox_5. Clearing the sprite shows
  // that the step really drew it.
  room().fox->sprite = {};
  h.advance(0.05f);
  EXPECT_EQ(room().fox->sprite.name, "igloo_fox_5") << "its first step shows its last frame";
  h.advance(0.1f);
  EXPECT_EQ(room().fox->sprite.name, "igloo_fox_4");
}

TEST_F(EgluRoom, APictureIgnoresTapsWhileItPlaysAndTheGreenOneCountsAsACartoon) {
  auto& button = h.component<engine::Button>("Canvas/Room/Pictures/Green");
  tap("Pictures/Green");
  EXPECT_FALSE(button.interactable);
  EXPECT_FLOAT_EQ(progress("cartoon"), 50);
  h.advance(0.1f);
  tap("Pictures/Green");
  EXPECT_FLOAT_EQ(progress("cartoon"), 50) << "the second tap while it played did nothing";
  h.advance(0.3f);
  EXPECT_TRUE(button.interactable);
  EXPECT_EQ(room().animations[0].myimage->sprite.name, "igloo_green_7") << "the last frame stays";
  tap("Pictures/Star");
  EXPECT_FLOAT_EQ(progress("cartoon"), 50) << "only the green picture counts";
}

TEST_F(EgluRoom, TheRadioSwapsTheMusicAndRestoresTheRoomsOwn) {
  auto& music = h.component<engine::AudioSource>("Music");
  auto& radio = h.component<engine::Animation>("Canvas/Room/Radio");
  ASSERT_EQ(music.clip.name, "igloo_music");
  tap("Radio");
  EXPECT_TRUE(radio.isPlaying());
  // A match at position 0 means the name starts with the prefix; which song is chosen is left
  // open.
  EXPECT_EQ(music.clip.name.rfind("radio_song_", 0), 0u);
  EXPECT_TRUE(music.isPlaying());
  h.advance(0.5f);
  tap("Radio");
  EXPECT_FALSE(radio.isPlaying());
  EXPECT_EQ(music.clip.name, "igloo_music");
  EXPECT_TRUE(music.isPlaying());
  for (engine::Transform* note : radio.transform().children()) EXPECT_EQ(note->localScale().x, 0) << "notes hidden";
}

TEST_F(EgluRoom, EveryTapOnTheBearOrTheRadioAddsFifty) {
  // Three rounds of fifty make 150. The radio's second tap switches it off and still earns its
  // share.
  for (int i = 0; i < 3; ++i) {
    room().bearClicked();
    room().radioClicked();
  }
  EXPECT_FLOAT_EQ(progress("bear"), 150);
  EXPECT_FLOAT_EQ(progress("radio"), 150);
  EXPECT_TRUE(h.component<engine::Animation>("Canvas/Room/Bear").isPlaying());
}

TEST_F(EgluRoom, ThePenguinTurnsEveryThreeSecondsUntilSwitchedOffAndTurnsAtOnceWhenOn) {
  auto& walker = h.component<MoveLeftRight>("Canvas/Room/Penguin");
  float start = frontScale();
  h.advance(3.05f);
  EXPECT_EQ(frontScale(), -start) << "turned 3 s after the start";

  tap("Penguin/Front");
  EXPECT_FALSE(walker.enabled());
  EXPECT_FALSE(h.component<engine::AudioSource>("Canvas/Room/Penguin").isPlaying());
  float off = frontScale();
  engine::Vec3 stoppedAt = walker.transform().localPosition();
  h.advance(7);
  EXPECT_EQ(frontScale(), off) << "no turning while off";
  EXPECT_EQ(walker.transform().localPosition().x, stoppedAt.x) << "no walking while off";

  tap("Penguin/Front");
  EXPECT_TRUE(walker.enabled());
  EXPECT_EQ(frontScale(), -off) << "turned at once";
  // 2.9 s and then 0.2 s straddle the 3 s mark, counted from switching on and not from the last
  // turn before the pause.
  h.advance(2.9f);
  EXPECT_EQ(frontScale(), -off);
  h.advance(0.2f);
  EXPECT_EQ(frontScale(), off);
}

TEST_F(EgluRoom, APenguinSwitchedOnFromOffNeverTurnsTwiceInThreeSeconds) {
  tap("Penguin/Front");
  tap("Penguin/Front");
  room().penguinClicked();  // off: cancels the chain
  room().penguinClicked();  // on again
  // Turning by hand while a chain runs must replace the pending turn, not add another. Two chains
  // due together would flip the scale twice and leave it at now, so the opposite value at 3.05 s
  // shows that a single chain is left.
  room().changePenguinScale();
  float now = frontScale();
  h.advance(2.95f);
  EXPECT_EQ(frontScale(), now) << "a second turning chain is running";
  h.advance(0.1f);
  EXPECT_EQ(frontScale(), -now);
}
