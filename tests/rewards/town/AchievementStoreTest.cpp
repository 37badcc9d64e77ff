#include <gtest/gtest.h>

#include "engine/platform/PreferenceStore.h"
#include "engine/testing/Harness.h"
#include "rewards/Mubo_GameData.h"

using engine::testing::Harness;

namespace {

class AchievementStore : public ::testing::Test {
 protected:
  void SetUp() override { h.addObjects(R"({"objects": [{"name": "Store", "Mubo_GameData": {}}]})"); }
  Mubo_GameData& store() { return *Mubo_GameData::current(); }
  Harness h;
};

}  // namespace

TEST_F(AchievementStore, AnUntouchedAchievementIsAtZeroNeitherReachedNorClaimed) {
  EXPECT_FLOAT_EQ(store().GetAchievementProgressData("fish"), 0);
  EXPECT_FALSE(store().GetAchievemenIsUnlock("fish"));
  EXPECT_FALSE(store().GetAchievemenClaim("isFisher"));
}

TEST_F(AchievementStore, FlagsReadTrueOnlyWhenTheyHoldExactlyOne) {
  struct Case {
    int stored;
    bool reads;
  };
  for (Case c : {Case{1, true}, Case{2, false}, Case{0, false}, Case{-1, false}}) {
    h.prefs().setInt("fishunlock", c.stored);
    h.prefs().setInt("isFisher", c.stored);
    EXPECT_EQ(store().GetAchievemenIsUnlock("fish"), c.reads) << c.stored;
    EXPECT_EQ(store().GetAchievemenClaim("isFisher"), c.reads) << c.stored;
  }
  h.prefs().setFloat("fishunlock", 1.0f);  // a float is not a flag
  EXPECT_FALSE(store().GetAchievemenIsUnlock("fish"));
}

TEST_F(AchievementStore, FlagsAndProgressLiveUnderTheirOwnKeys) {
  store().SetAchievemenIsUnlock("fish", true);
  store().SetAchievemenClaim("isFisher", true);
  store().SetAchievementProgressData("fish", 250);
  EXPECT_EQ(h.prefs().getInt("fishunlock", -5), 1);
  EXPECT_EQ(h.prefs().getInt("isFisher", -5), 1);
  EXPECT_FLOAT_EQ(h.prefs().getFloat("fish", -5), 250);
  store().SetAchievemenClaim("isFisher", false);
  EXPECT_EQ(h.prefs().getInt("isFisher", -5), 0);
  // Keys are case-sensitive.
  EXPECT_FLOAT_EQ(store().GetAchievementProgressData("Fish"), 0);
}

TEST_F(AchievementStore, TheFirstStoreKeepsTheInstanceAndSurvivesSceneChanges) {
  Mubo_GameData* first = Mubo_GameData::current().get();
  h.addObjects(R"({"objects": [{"name": "Store2", "Mubo_GameData": {}}]})");
  EXPECT_EQ(Mubo_GameData::current(), first);
  h.loadScene("2.Selection");
  EXPECT_EQ(Mubo_GameData::current(), first);
  EXPECT_TRUE(h.object("Store2").activeInHierarchy());
}
