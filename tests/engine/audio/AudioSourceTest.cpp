/*
 * Plays clips through sources in a running world and checks the result from two sides: what the
 * source says of itself, and what the audio system's mixer and list of played sounds report. Each
 * test builds its own content folder and harness through the fixture, then adds sources and moves
 * game time on by frames. The list of plays keeps growing while the mixer counts the voices
 * sounding now, so the tests use the first to catch restarts and the second to catch leftovers.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/audio/AudioFixture.h"

namespace engine::audiotest {
namespace {

class AudioSourceTest : public ::testing::Test, public AudioFixture {};

TEST_F(AudioSourceTest, ANewPlayCutsOffTheSourcesOwnPreviousPlay) {
  AudioSource& effects = addSource("Effects", R"("playOnAwake": false)");
  effects.clip = AudioClip{"long"};
  effects.play();
  h().advance(0.2f);
  effects.clip = AudioClip{"beep"};
  effects.play();
  EXPECT_EQ(audio().mixer().playingCount(), 1u) << "the first sound was cut off";
  // This lands 0.55 s after the second play, just past the beep. The long clip was 0.2 s in and
  // would have had 0.8 s left, so it would still be sounding had it not been cut off.
  h().advance(static_cast<float>(kBeepSeconds) + 0.05f);
  EXPECT_FALSE(effects.isPlaying()) << "nothing of the cut-off clip is left";
  EXPECT_EQ(audio().playedClips(), (std::vector<std::string>{"long", "beep"}));

  effects.play();
  effects.play();
  EXPECT_EQ(audio().mixer().playingCount(), 1u) << "the same clip twice restarts it";
}

TEST_F(AudioSourceTest, SeparateSourcesPlayTogether) {
  AudioSource& a = addSource("A", R"("clip": "long", "playOnAwake": false)");
  AudioSource& b = addSource("B", R"("clip": "beep", "playOnAwake": false)");
  a.play();
  b.play();
  EXPECT_TRUE(a.isPlaying());
  EXPECT_TRUE(b.isPlaying());
  EXPECT_EQ(audio().mixer().playingCount(), 2u);
}

TEST_F(AudioSourceTest, ASilentClipPlaysForExactlyItsDuration) {
  const struct {
    const char* clip;
    double seconds;
  } cases[] = {{"beep", kBeepSeconds}, {"long", kLongSeconds}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clip);
    AudioSource& s = addSource(c.clip, std::string(R"("playOnAwake": false, "clip": ")") + c.clip + "\"");
    s.play();
    const double started = h().world().time().time;
    // The condition looks one frame of 1/60 s ahead, so the clip is not asked about in the frame
    // where it may end. For a 0.5 s clip the checks stop near 0.483 s, and the two steps after the
    // loop carry the time past the end.
    while (h().world().time().time + 1.0 / 60 < started + c.seconds) {
      ASSERT_TRUE(s.isPlaying()) << "at " << h().world().time().time - started << " s";
      h().step();
    }
    h().step(2);
    EXPECT_FALSE(s.isPlaying()) << "at " << h().world().time().time - started << " s";
    EXPECT_NEAR(audio().library().find(c.clip)->durationSeconds(), c.seconds, 1e-4);
  }
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStopped) {
  AudioSource& hum = addSource("Hum", R"("clip": "hum", "loop": true)");
  // The hum lasts 0.3 s, so five seconds take it through more than sixteen rounds.
  h().advance(5);
  EXPECT_TRUE(hum.isPlaying());
  hum.stop();
  EXPECT_FALSE(hum.isPlaying());
  EXPECT_EQ(audio().mixer().playingCount(), 0u);
}

TEST_F(AudioSourceTest, PlaysOnActivationOnlyWhenAskedTo) {
  // Added inactive, so the step inside addSource must not start it; leaving out "playOnAwake"
  // shows that the default is to play.
  AudioSource& onAwake = addSource("OnAwake", R"("clip": "long")", false);
  AudioSource& quiet = addSource("Quiet", R"("clip": "long", "playOnAwake": false)", false);
  EXPECT_FALSE(onAwake.isPlaying()) << "an inactive object is silent";
  EXPECT_TRUE(audio().playedSounds().empty());

  h().object("OnAwake").setActive(true);
  h().object("Quiet").setActive(true);
  EXPECT_TRUE(onAwake.isPlaying());
  EXPECT_FALSE(quiet.isPlaying());
  ASSERT_EQ(audio().playedSounds().size(), 1u);
  EXPECT_EQ(audio().playedSounds()[0].objectPath, "OnAwake");
  EXPECT_DOUBLE_EQ(audio().playedSounds()[0].gameSeconds, h().world().time().time);

  h().object("OnAwake").setActive(false);
  EXPECT_FALSE(onAwake.isPlaying()) << "deactivating the object stops its sound";
  EXPECT_EQ(audio().mixer().playingCount(), 0u);
}

TEST_F(AudioSourceTest, AnInactiveSourceOrAMissingClipPlaysNothing) {
  AudioSource& off = addSource("Off", R"("clip": "beep", "playOnAwake": false)", false);
  off.play();
  EXPECT_FALSE(off.isPlaying());
  EXPECT_TRUE(logging::contains("'Off' is inactive"));

  AudioSource& on = addSource("On", R"("playOnAwake": false)");
  on.clip = AudioClip{"no_such_clip"};
  on.play();
  EXPECT_FALSE(on.isPlaying());
  EXPECT_TRUE(logging::containsError("no clip named 'no_such_clip'"));
  EXPECT_TRUE(audio().playedSounds().empty());
}

TEST_F(AudioSourceTest, AMutedSourcePlaysOnUnheard) {
  AudioSource& s = addSource("S", R"("clip": "hum", "loop": true, "volume": 0.5)");
  EXPECT_FLOAT_EQ(audio().mixer().volume(s.voice()), 0.5f);
  s.mute = true;
  // The mixer is asked about the muted volume after a frame has run, not straight after the field
  // is set.
  h().step();
  EXPECT_TRUE(s.isPlaying());
  EXPECT_FLOAT_EQ(audio().mixer().volume(s.voice()), 0.0f);
}

TEST_F(AudioSourceTest, ASceneFileNamingAnUnknownClipDoesNotLoad) {
  // A name in scene data is checked while loading and refuses the scene, whereas the same mistake
  // made by code at run time is just logged.
  EXPECT_THROW(h().addObjects(R"({ "objects": [ { "name": "X", "AudioSource": { "clip": "nope" } } ] })"),
               std::runtime_error);
  EXPECT_NO_THROW(h().addObjects(R"({ "objects": [ { "name": "Y", "AudioSource": { "clip": "beep" } } ] })"));
}

TEST_F(AudioSourceTest, APersistentSourcePlaysOnAcrossASceneChangeWhileTheScenesOwnStops) {
  h().loadScene("One");
  AudioSource& music = source("Music");
  ASSERT_TRUE(music.isPlaying());
  ASSERT_TRUE(source("Tap").isPlaying());
  h().world().dontDestroyOnLoad(h().object("Music"));

  h().loadScene("Two");
  EXPECT_THROW(h().object("Tap"), std::runtime_error);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(audio().mixer().playingCount(), 1u) << "the tap's sound went with its scene";
  h().advance(3);
  EXPECT_TRUE(music.isPlaying());
  // The two plays are Music and Tap when scene One opened; a restart by the scene change would
  // make a third.
  EXPECT_EQ(audio().playedClips().size(), 2u) << "the music was not restarted";
}

TEST_F(AudioSourceTest, TracingLogsEveryPlayWithItsObject) {
  // Tracing has to be on before the source is added, because Bell plays as soon as it becomes
  // active.
  tracePlayedSounds(h().world());
  addSource("Bell", R"("clip": "beep")");
  EXPECT_TRUE(logging::contains("sound: beep on Bell"));
}

}  // namespace
}  // namespace engine::audiotest
