/*
 * Plays the achievements overlay on top of the washroom scene, from added progress to a claimed
 * reward. AchievementUpdater::addProgress stores the progress and then either queues a progress
 * banner or, when the target is reached, shows the unlock banner; the badge counts reached rows
 * that are not yet claimed, and a row's claim button takes it off that count. The tests read
 * banners, rows and badge from the scene and compare them with the stored preferences. Banners and
 * the panel's slide take game time, so frames must run between an action and its check.
 */
#include <gtest/gtest.h>

#include "characters/DragController.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "rewards/AchievementItem.h"
#include "rewards/GameData.h"
#include "tests/rewards/RewardsFixture.h"

using rewardstest::Rewards;

namespace {

class achievements : public Rewards {
 protected:
  engine::GameObject& row(int i) {
    return h.object("AchievementsOverlay/PanelPlace/Panel/List/Rows/R" + std::to_string(i));
  }
  // The row of an achievement key, as the last build filled it.
  AchievementItem& item(const std::string& key) {
    // Looks in all twelve rows, since the tests do not rely on an order of rows. A key without a
    // row throws and so fails the test, where a wrong row might pass unnoticed.
    for (int i = 0; i < 12; ++i)
      if (auto& it = *row(i).getComponent<AchievementItem>(); it.key == key) return it;
    throw std::runtime_error("no row for " + key);
  }
  void openPanel() {
    h.tapObject("AchievementsOverlay/Trophy");
    h.advance(3.5f);  // it slides in for 3 s
  }
  void closePanel() { h.tapObject("AchievementsOverlay/PanelPlace/Panel/Close"); }
  bool panelShown() { return h.object("AchievementsOverlay/PanelPlace/Panel").activeSelf(); }
  // "hidden" stands for an inactive badge, so a test can tell it from a badge that is on screen
  // with a number.
  std::string badge() {
    return banner("Trophy/Badge").activeSelf() ? text("Trophy/Badge/Count") : std::string("hidden");
  }
};

}  // namespace

TEST_F(achievements, TheFirstFrameBuildsTheRegistryOfEveryKeyAndHidesThePanel) {
  EXPECT_FALSE(panelShown());
  const std::vector<std::string> keys = {"snowman",   "Snow_Man", "cartoon", "bear",       "radio", "fish",
                                         "ice_break", "rats",     "penguin", "skateboard", "clock", "BronzeFree"};
  const AchievementManager::Registry& registry = AchievementManager::registry();
  for (const std::string& key : keys) {
    auto it = std::find(registry.keys.begin(), registry.keys.end(), key);
    EXPECT_NE(it, registry.keys.end()) << key;
  }
  // Every expected key was found above and the expected keys are all different, so equal sizes
  // mean that the registry holds no further key.
  EXPECT_EQ(registry.keys.size(), keys.size());
  EXPECT_EQ(registry.targets.size(), keys.size());
  EXPECT_EQ(badge(), "hidden");
}

// The value is stored at once, but the banner follows a tenth of a second later and stays for two
// seconds. The checks straight after the call must therefore find the new value and no banner yet.
TEST_F(achievements, AFirstFishAdditionShowsFishZeroPlusTwentyFiveForTwoSeconds) {
  AchievementUpdater::addProgress("fish", 25);
  EXPECT_FLOAT_EQ(h.prefs().getFloat("fish"), 25);
  EXPECT_FALSE(banner("ProgressBanner").activeSelf());
  float shownAfter = timeUntil([&] { return banner("ProgressBanner").activeSelf(); });
  EXPECT_NEAR(shownAfter, 0.1f, 0.02f);
  EXPECT_EQ(text("ProgressBanner/Key"), "Little Fisher") << "the name the child reads, not the stored key";
  EXPECT_EQ(text("ProgressBanner/Before/Value"), "0");
  EXPECT_EQ(text("ProgressBanner/Adding/Value"), "+25");
  float hiddenAfter = timeUntil([&] { return !banner("ProgressBanner").activeSelf(); });
  EXPECT_NEAR(hiddenAfter, 2.0f, 0.02f);
  EXPECT_FALSE(updater().playing);
  EXPECT_FALSE(banner("UnlockBanner").activeSelf());
}

// The additions are all stored in the first frame, while their banners wait in the queue. Each
// banner keeps the value from before its own addition: the second fish banner says 25 and +12.5,
// although 37.5 is already stored when it appears.
TEST_F(achievements, ThreeAdditionsInOneFrameShowThreeBannersInOrderATenthApart) {
  AchievementUpdater::addProgress("fish", 25);
  AchievementUpdater::addProgress("bear", 50);
  AchievementUpdater::addProgress("fish", 12.5f);
  ASSERT_EQ(updater().dictionaryToQue.size(), 3u);
  EXPECT_EQ(updater().dictionaryToQue.begin()->first, 1);
  EXPECT_EQ(updater().count, 3);
  struct Shown {
    std::string key, before, adding;
    float at;
  };
  std::vector<Shown> shown;
  float t = 0;
  // `t` adds up waiting and showing time, so `at` is measured from the additions. 0.1 s of waiting
  // and 2 s on screen put the banners 2.1 s apart.
  for (int i = 0; i < 3; ++i) {
    t += timeUntil([&] { return banner("ProgressBanner").activeSelf(); });
    shown.push_back(
        {text("ProgressBanner/Key"), text("ProgressBanner/Before/Value"), text("ProgressBanner/Adding/Value"), t});
    t += timeUntil([&] { return !banner("ProgressBanner").activeSelf(); });
  }
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].key + " " + shown[0].before + " " + shown[0].adding, "Little Fisher 0 +25");
  EXPECT_EQ(shown[1].key + " " + shown[1].before + " " + shown[1].adding, "Bear Hugs 0 +50");
  EXPECT_EQ(shown[2].key + " " + shown[2].before + " " + shown[2].adding, "Little Fisher 25 +12.5");
  EXPECT_NEAR(shown[1].at - shown[0].at, 2.1f, 0.03f);
  EXPECT_NEAR(shown[2].at - shown[1].at, 2.1f, 0.03f);
  EXPECT_TRUE(updater().dictionaryToQue.empty());
}

TEST_F(achievements, ReachingTheTargetShowsTheUnlockedBannerAtOnceAndRaisesTheBadgeOnce) {
  for (int i = 0; i < 3; ++i) AchievementUpdater::addProgress("fish", 25);
  // Three banners of 2.1 s take 6.3 s, so after 7 s the queue is empty and 75 is stored. Anything
  // queued after the next addition could then only come from that addition.
  h.advance(7);
  AchievementUpdater::addProgress("fish", 25);  // 100 of 100
  EXPECT_TRUE(banner("UnlockBanner").activeSelf());
  EXPECT_EQ(text("UnlockBanner/Text"), "Little Fisher is Unlocked");
  EXPECT_TRUE(updater().dictionaryToQue.empty()) << "no progress banner for the addition that reaches";
  EXPECT_EQ(h.prefs().getInt("fishunlock"), 1);
  h.step();
  EXPECT_EQ(badge(), "1");
  h.advance(2.1f);
  EXPECT_FALSE(banner("UnlockBanner").activeSelf());

  // Past the target nothing is announced again: progress goes from 100 to 150, no banner of either
  // kind appears, and the badge stays at 1.
  AchievementUpdater::addProgress("fish", 25);
  AchievementUpdater::addProgress("fish", 25);
  h.advance(0.5f);
  EXPECT_FALSE(banner("UnlockBanner").activeSelf());
  EXPECT_FALSE(banner("ProgressBanner").activeSelf());
  EXPECT_FLOAT_EQ(h.prefs().getFloat("fish"), 150) << "progress keeps growing past the target";
  h.step();
  EXPECT_EQ(badge(), "1");
}

// Progress under an unlisted key is still kept, 5 + 5 = 10, but it has no target and no name to
// show. The log mentions it without counting it as an error.
TEST_F(achievements, AKeyOutsideTheListIsStoredAndShowsNothing) {
  AchievementUpdater::addProgress("kite", 5);
  AchievementUpdater::addProgress("kite", 5);
  h.advance(0.5f);
  EXPECT_FLOAT_EQ(h.prefs().getFloat("kite"), 10);
  EXPECT_FALSE(banner("ProgressBanner").activeSelf());
  EXPECT_FALSE(banner("UnlockBanner").activeSelf());
  EXPECT_TRUE(h.logged("'kite' is not in the registry"));
  EXPECT_TRUE(h.errors().empty());
}

TEST_F(achievements, BadgeCountsUnclaimedReachedRowsAndAClaimLastsAcrossShowingsAndRestarts) {
  // Written straight to the store, so the running overlay has not seen these values; the restart
  // below builds its rows from them. Fish and bear are past their targets and radio is not, which
  // gives the badge of 2.
  h.prefs().setFloat("fish", 150);
  h.prefs().setFloat("bear", 250);
  h.prefs().setFloat("radio", 50);
  h.prefs().setInt("isBear Hugs", 2);  // not exactly 1: not claimed
  restart();
  h.step();
  EXPECT_EQ(badge(), "2");
  openPanel();
  ASSERT_TRUE(panelShown());
  EXPECT_EQ(badge(), "2") << "the first showing of the run built the count; later ones keep it";
  // The bar is progress divided by target, limited to a full bar: radio has 50 / 200 = 0.25, and
  // fish has 150 of 100 but shows 1. The number beside the bar is limited too, so fish reads "100"
  // and not "150".
  EXPECT_FLOAT_EQ(item("fish").progressSlider->fillAmount, 1.0f);
  EXPECT_FLOAT_EQ(item("radio").progressSlider->fillAmount, 0.25f);
  EXPECT_FLOAT_EQ(item("snowman").progressSlider->fillAmount, 0.0f);
  EXPECT_TRUE(item("fish").claimBtn->activeSelf());
  EXPECT_FALSE(item("radio").claimBtn->activeSelf());
  EXPECT_TRUE(item("radio").rewardImage->activeSelf());
  EXPECT_EQ(item("fish").curentProgress->text, "100");
  EXPECT_EQ(item("radio").curentProgress->text, "50");
  EXPECT_EQ(item("radio").target->text, "200");
  EXPECT_EQ(item("fish").image->sprite.name, "ach_icon_fish_on");
  EXPECT_EQ(item("radio").image->sprite.name, "ach_icon_radio_off");

  h.tapObject(item("fish").claimBtn->path());
  h.step();
  EXPECT_EQ(badge(), "1");
  EXPECT_FALSE(item("fish").claimBtn->activeSelf());
  EXPECT_TRUE(item("fish").claimedImage->activeSelf());
  EXPECT_FALSE(item("fish").fill->activeSelf());
  // The claim is stored under "is" and the name shown to the child, not the achievement's key, so
  // a changed display name would no longer find an earlier claim.
  EXPECT_EQ(h.prefs().getInt("isLittle Fisher"), 1);

  closePanel();
  EXPECT_FALSE(panelShown());
  openPanel();
  EXPECT_EQ(badge(), "1");
  EXPECT_TRUE(item("fish").claimedImage->activeSelf());
  EXPECT_FALSE(item("fish").claimBtn->activeSelf());
  EXPECT_TRUE(item("bear").claimBtn->activeSelf());

  // Only the preferences last into the new run, so a badge of 1 and the claimed picture must come
  // from the stored claim.
  restart();
  EXPECT_EQ(badge(), "1");
  openPanel();
  EXPECT_TRUE(item("fish").claimedImage->activeSelf());
  EXPECT_FALSE(item("fish").claimBtn->activeSelf());
}

// Each tap adds 7, which makes 7, 14 and 21, and 21 is the target. The second tap's banner
// therefore shows 7 as the value before, and the third tap brings the unlock banner instead of a
// progress banner.
TEST_F(achievements, TheBronzeMedalTappedThreeTimesIsUnlocked) {
  openPanel();
  const char* medal = "AchievementsOverlay/PanelPlace/Panel/Bronze";
  h.tapObject(medal);
  // Longer than the 2.1 s of the first banner, so the text read after the second tap belongs to
  // that tap. The 0.2 s further down covers the tenth of a second before its banner appears.
  h.advance(2.5f);
  h.tapObject(medal);
  h.advance(0.2f);
  EXPECT_EQ(text("ProgressBanner/Key"), "Bronze Medal");
  EXPECT_EQ(text("ProgressBanner/Before/Value"), "7");
  h.advance(2.5f);
  h.tapObject(medal);
  EXPECT_TRUE(banner("UnlockBanner").activeSelf());
  EXPECT_EQ(text("UnlockBanner/Text"), "Bronze Medal is Unlocked");
  EXPECT_EQ(h.prefs().getInt("BronzeFreeunlock"), 1) << "stored under its key as before";
  h.step();
  EXPECT_EQ(badge(), "1");
  // The panel on screen shows it reached at once, ready to be claimed.
  EXPECT_TRUE(item("BronzeFree").claimBtn->activeSelf());
  EXPECT_EQ(item("BronzeFree").curentProgress->text, "21");
  EXPECT_EQ(item("BronzeFree").target->text, "21");
  const std::string description = item("BronzeFree").description->text;
  EXPECT_NE(description.find("21"), std::string::npos) << "the entry promises what the bar counts: " << description;
  for (int drag = 0; drag < 2; ++drag) {  // its row is the last one: scroll the list up to it
    h.press({960, 900});
    h.move({960, 500});
    h.move({960, 100});
    h.release();
  }
  h.tapObject(item("BronzeFree").claimBtn->path());
  h.step();
  EXPECT_EQ(badge(), "hidden");
}

// While the panel is up, drags must not reach the toys in the scene behind it, so both ways of
// closing have to switch the controller on again; a missed one would leave the scene without
// dragging.
TEST_F(achievements, ThePanelRestsTheScenesDragControllerWhileShownAndATapBesideItClosesIt) {
  auto* controller = h.world().findObjectOfType<DragController>();
  ASSERT_NE(controller, nullptr);
  openPanel();
  EXPECT_FALSE(controller->enabled());
  engine::Transform& panel = h.object("AchievementsOverlay/PanelPlace/Panel").transform();
  EXPECT_NEAR(panel.localPosition().y, 0, 0.5f) << "slid in";
  // The trophy button is hidden by a scale of 0 while the panel is shown; closing brings it back
  // to its scale of 0.5.
  EXPECT_EQ(h.object("AchievementsOverlay/Trophy").transform().localScale().x, 0);
  h.tap({700, 700});  // on the board: the panel stays
  EXPECT_TRUE(panelShown());
  closePanel();
  // Read right after the tap with no advance in between, so the panel must be at its resting place
  // at once; only its opening takes time.
  EXPECT_EQ(panel.localPosition(), engine::Vec3(423, 2012, 0)) << "back at rest above the screen";
  EXPECT_TRUE(controller->enabled());
  EXPECT_EQ(h.object("AchievementsOverlay/Trophy").transform().localScale().x, 0.5f);
  openPanel();
  h.tap({60, 1000});  // beside the board
  EXPECT_FALSE(panelShown());
  EXPECT_TRUE(controller->enabled());
}

// One million checks that large values are written out, not as 1e+06, and 0.1f that the rounding
// error of a float stays out of the text.
TEST(AchievementNumbers, WholeValuesHaveNoPointAndOthersTheirDecimals) {
  struct Case {
    float value;
    const char* text;
  };
  for (Case c :
       {Case{50, "50"}, Case{0, "0"}, Case{12.5f, "12.5"}, Case{0.1f, "0.1"}, Case{1e6f, "1000000"}, Case{-7, "-7"}})
    EXPECT_EQ(achievementNumberText(c.value), c.text) << c.value;
}
