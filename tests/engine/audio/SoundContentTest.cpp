// The game's own sounds: every clip the sound manager and the scenes name is there, loads
// cleanly, makes a sound, and sounds unlike the others.
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/AudioLibrary.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

const std::filesystem::path kContent = std::filesystem::path(TOVENDALE_SOURCE_DIR) / "content";

// The library is loaded on the first call and shared by the tests that ask for it, so the whole
// folder is not read again for each. It is handed out const, so no test can change what the next
// one sees. The log is cleared just before the load, which means a first call also drops lines
// logged earlier.
const AudioLibrary& gameSounds() {
  static const AudioLibrary library = [] {
    logging::clear();
    AudioLibrary l;
    l.loadFolder(kContent / "sounds", kContent);
    return l;
  }();
  return library;
}

// Loads a library of its own instead of using the shared one: that one may have been loaded by an
// earlier test, and its messages would then be lost to the clear below.
TEST(SoundContent, EveryDescriptorLoadsWithoutErrors) {
  logging::clear();
  AudioLibrary library;
  EXPECT_GT(library.loadFolder(kContent / "sounds", kContent), 150u);
  // Lines below the error level are let through.
  for (const LogLine& line : logging::lines()) EXPECT_TRUE(line.level != LogLevel::Error) << line.text;
}

TEST(SoundContent, TheSoundManagersObjectSoundsAndTheMusicExist) {
  // In the order of the object sound numbers 1..48.
  const char* objectSounds[] = {"telephone",
                                "lamp_click",
                                "printer",
                                "coconut_fall",
                                "coffee_pour",
                                "sand_in_bucket",
                                "sand_out_of_bucket",
                                "beach_crab",
                                "toilet_flush",
                                "cabin",
                                "ball_bounce_1",
                                "ball_bounce_2",
                                "curtain",
                                "eat",
                                "drink",
                                "door",
                                "octopus",
                                "umbrella",
                                "egypt_animal",
                                "vacuum_cleaner",
                                "token",
                                "select_item",
                                "painting",
                                "tissue_out",
                                "tv_click",
                                "horse",
                                "train_horn",
                                "ouch",
                                "toy_squeak",
                                "toy_frog",
                                "water_drop",
                                "bed_toys",
                                "celebration",
                                "lift_door",
                                "camp_opening",
                                "air_pump",
                                "fishing_rod",
                                "egg_crack",
                                "egg_broken",
                                "wall_bell",
                                "photo_click",
                                "cash_machine_button",
                                "machine_sound",
                                "no_cash",
                                "no_cash_available",
                                "take_your_cash",
                                "oven_machine",
                                "oven_button"};
  // Guards the table itself: a name left out or added by mistake would otherwise pass unnoticed,
  // since the loop checks just the names that are there.
  ASSERT_EQ(std::size(objectSounds), 48u);
  for (const char* name : objectSounds) EXPECT_NE(gameSounds().find(name), nullptr) << name;
  const char* others[] = {"bg_music", "click_1",   "piano_1",    "piano_8", "number_1",      "number_20",
                          "letter_a", "letter_z",  "baby_1",     "laugh_1", "roar_1",        "robot_1",
                          "bird_1",   "cartoon_1", "particle_1", "welcome", "water_running", "drop"};
  for (const char* name : others) EXPECT_NE(gameSounds().find(name), nullptr) << name;
  // The loops above carry on after a missing name; this one has to stop the test, because the next
  // line dereferences the result.
  ASSERT_NE(gameSounds().find("bg_music"), nullptr);
  EXPECT_TRUE(gameSounds().find("bg_music")->seamlessLoop());
}

TEST(SoundContent, EveryClipIsAudibleAndUnlikeEveryOther) {
  // Maps the full sample data of each clip to the name that had it first. Equal means equal in
  // length and in each sample, so two clips that differ in one sample count as different.
  std::map<std::vector<int16_t>, std::string> seen;
  for (const std::string& name : gameSounds().names()) {
    const Clip& clip = *gameSounds().find(name);
    auto samples = clip.samples();
    // Stops the test at a clip without samples, while the checks below report a failure and go on
    // to the next clip.
    ASSERT_FALSE(samples.empty()) << name;
    int peak = 0;
    // Widened before abs because the magnitude of -32768 does not fit in 16 bits.
    for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 4000) << name << " is nearly silent";
    EXPECT_LE(clip.durationSeconds(), 20.0) << name;
    // When the same samples are already in the map, emplace leaves the old entry alone and returns
    // it. With clips "a" and "b" holding the same data, "b" is not added, it->second is still "a",
    // and the message names both.
    auto [it, added] = seen.emplace(std::vector<int16_t>(samples.begin(), samples.end()), name);
    EXPECT_TRUE(added) << name << " sounds exactly like " << it->second;
  }
}

}  // namespace
}  // namespace engine
