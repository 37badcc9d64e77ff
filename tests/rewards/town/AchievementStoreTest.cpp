/*
 * Checks how GameData lays achievements out in the preference store: progress is a float under the
 * achievement's key, the reached flag an integer under that key plus "unlock", and the claim an
 * integer under the name the caller gives. The fixture adds one store object, and the tests write
 * on one side and read on the other, through GameData::current() and h.prefs().
 */
#include <gtest/gtest.h>

#include "engine/platform/PreferenceStore.h"
#include "engine/testing/Harness.h"
#include "rewards/GameData.h"

using engine::testing::Harness;

namespace {

class AchievementStore : public ::testing::Test {
 protected:
  void SetUp() override { h.addObjects(R"({"objects": [{"name": "Store", "Mubo_GameData": {}}]})"); }
  GameData& store() { return *GameData::current(); }
  Harness h;
};

}  // namespace

TEST_F(AchievementStore, AnUntouchedAchievementIsAtZeroNeitherReachedNorClaimed) {
  EXPECT_FLOAT_EQ(store().getAchievementProgressData("fish"), 0);
  EXPECT_FALSE(store().getAchievementIsUnlock("fish"));
  EXPECT_FALSE(store().getAchievementClaim("isFisher"));
}

TEST_F(AchievementStore, FlagsReadTrueOnlyWhenTheyHoldExactlyOne) {
  struct Case {
    int stored;
    bool reads;
  };
  // The flags are written past the store to test reading alone. 2 and -1 are the telling cases: a
  // plain test for non-zero would take them as true.
  for (Case c : {Case{1, true}, Case{2, false}, Case{0, false}, Case{-1, false}}) {
    h.prefs().setInt("fishunlock", c.stored);
    h.prefs().setInt("isFisher", c.stored);
    EXPECT_EQ(store().getAchievementIsUnlock("fish"), c.reads) << c.stored;
    EXPECT_EQ(store().getAchievementClaim("isFisher"), c.reads) << c.stored;
  }
  h.prefs().setFloat("fishunlock", 1.0f);  // a float is not a flag
  EXPECT_FALSE(store().getAchievementIsUnlock("fish"));
}

TEST_F(AchievementStore, FlagsAndProgressLiveUnderTheirOwnKeys) {
  store().setAchievementIsUnlock("fish", true);
  store().setAchievementClaim("isFisher", true);
  store().setAchievementProgressData("fish", 250);
  // -5 would come back for a missing key, so these values prove that the key was written. The last
  // check shows that withdrawing a claim stores 0.
  EXPECT_EQ(h.prefs().getInt("fishunlock", -5), 1);
  EXPECT_EQ(h.prefs().getInt("isFisher", -5), 1);
  EXPECT_FLOAT_EQ(h.prefs().getFloat("fish", -5), 250);
  store().setAchievementClaim("isFisher", false);
  EXPECT_EQ(h.prefs().getInt("isFisher", -5), 0);
  // Keys are case-sensitive.
  EXPECT_FLOAT_EQ(store().getAchievementProgressData("Fish"), 0);
}

// A later store does not remove its object, unlike a second SoundManager: "Store2" is still active
// after the scene change, yet current() stays with the first.
TEST_F(AchievementStore, TheFirstStoreKeepsTheInstanceAndSurvivesSceneChanges) {
  GameData* first = GameData::current().get();
  h.addObjects(R"({"objects": [{"name": "Store2", "Mubo_GameData": {}}]})");
  EXPECT_EQ(GameData::current(), first);
  h.loadScene("2.Selection");
  EXPECT_EQ(GameData::current(), first);
  EXPECT_TRUE(h.object("Store2").activeInHierarchy());
}
