/*
 * Puts a SoundManager and one AudioSource on a single object and checks which clip the manager's
 * calls leave on that source. ManagerScene loads the text from managerFixture and steps one frame
 * before it takes the manager pointer; the tests then call the manager and read the source, the
 * mixer or the list of played clips. The last two tests are about the shared instance: who holds
 * it within a scene, and who holds it after a scene change.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Reflection.h"
#include "engine/testing/Harness.h"
#include "play/SoundManager.h"

using engine::testing::Harness;

namespace {

std::string managerFixture(const std::string& name) {
  return R"({"objects": [{"name": ")" + name + R"(",
  "SoundManager": {"clickSound": ["click_1", "click_2"], "PianoClickes": ["piano_1", "piano_2", "piano_3"],
                   "Numbers": ["number_1", "number_2"], "Eat": "pick_up", "Drink": "drop", "OvenBtn": "star_chime"},
  "AudioSource": {"playOnAwake": false}}]})";
}

struct ManagerScene {
  Harness h;
  SoundManager* manager;
  ManagerScene() {
    h.addObjects(engine::Json::parse(managerFixture("Sounds")));
    h.step();
    manager = SoundManager::current().get();
  }
  engine::AudioSource& voice() { return *manager->controller; }
};

}  // namespace

// Both effects go through the same source, so 15 replaces the clip of 14 before a frame has
// passed. The count of 1 shows that the first is cut off, not mixed in under the second.
TEST(SoundManager, TwoEffectsInOneFrameOnlyTheSecondIsHeard) {
  ManagerScene s;
  ASSERT_NE(s.manager, nullptr);
  s.manager->playObjectsSounds(14);
  s.manager->playObjectsSounds(15);
  s.h.step();
  EXPECT_EQ(s.voice().clip.name, "drop");
  EXPECT_TRUE(s.voice().isPlaying());
  EXPECT_EQ(engine::audio().mixer().playingCount(), 1u);
}

// 48 is the highest number that plays; 0 and 49 lie just past the two ends. The unchanged size of
// the played list also rules out a restart of star_chime, which the clip name alone would not
// show.
TEST(SoundManager, NumbersOutsideTheTableLeaveTheCurrentSoundAlone) {
  ManagerScene s;
  s.manager->playObjectsSounds(48);
  s.h.step();
  size_t plays = engine::audio().playedSounds().size();
  for (int outside : {0, 49, -1}) {
    SCOPED_TRACE(outside);
    s.manager->playObjectsSounds(outside);
    s.h.step();
    EXPECT_EQ(s.voice().clip.name, "star_chime");
    EXPECT_TRUE(s.voice().isPlaying());
    EXPECT_EQ(engine::audio().playedSounds().size(), plays);
  }
}

// With three piano clips the fourth call comes round to piano_1, while numbersClicked(2) takes the
// second entry, at index 1.
TEST(SoundManager, PianoWrapsToTheFirstNoteAndNumbersCountFromOne) {
  ManagerScene s;
  for (int i = 0; i < 4; ++i) s.manager->playPiano();
  s.manager->numbersClicked(2);
  std::vector<std::string> expected = {"piano_1", "piano_2", "piano_3", "piano_1", "number_2"};
  EXPECT_EQ(engine::audio().playedClips(), expected);
}

TEST(SoundManager, StopSoundSilencesAndClearsTheClip) {
  ManagerScene s;
  s.manager->playClick();
  s.manager->stopSound();
  EXPECT_FALSE(s.voice().isPlaying());
  EXPECT_FALSE(s.voice().clip);
}

TEST(SoundManager, ASecondManagerRemovesItsOwnObject) {
  ManagerScene s;
  s.h.addObjects(R"({"objects": [{"name": "Sounds2", "SoundManager": {}, "AudioSource": {"playOnAwake": false}}]})");
  s.h.step();
  EXPECT_EQ(SoundManager::current(), s.manager);
  EXPECT_THROW(s.h.object("Sounds2"), std::runtime_error);
}

// s.manager came from the scene that is left here, so after the load only current() is read.
TEST(SoundManager, TheNextScenesManagerTakesOver) {
  ManagerScene s;
  s.h.world().loadSceneNow("1.MainMenu");
  s.h.addObjects(engine::Json::parse(managerFixture("NextSounds")));
  s.h.step();
  ASSERT_TRUE(SoundManager::current());
  EXPECT_EQ(SoundManager::current()->gameObject().name, "NextSounds");
}
