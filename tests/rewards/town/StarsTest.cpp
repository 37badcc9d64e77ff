/*
 * Plays the star game by tapping and advancing simulated time, then reads the result from object
 * scales, active flags and stored preferences. Two static stars and a flying one fill the slots of
 * a bar; the sixth star opens a gift box, and a tap on the box gives out a toy. The count in
 * CollectableStar::litSlots() goes on across a scene load even where the bar shows empty, so tests
 * check the two separately. Delays are tested by stopping just before and just after the expected
 * moment.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/Tween.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "rewards/CollectableStar.h"
#include "rewards/FlyingStar.h"
#include "rewards/GiftBox.h"
#include "rewards/GiftItemLock.h"
#include "tests/rewards/RewardsFixture.h"

using rewardstest::Rewards;

namespace {

class Stars : public Rewards {
 protected:
  void SetUp() override {
    Rewards::SetUp();
    h.advance(0.6f);  // the static stars come out 0.5 s after the scene starts
  }
  // Which slots of the bar show as lit, as "110000".
  std::string bar() {
    // A slot counts as lit when its x scale is exactly 1. The digits follow the order in which
    // findAllWithTag returns the slots, so that order has to match the order of lighting.
    std::string s;
    for (auto* slot : h.world().findAllWithTag("chk_pos")) s += slot->transform().localScale().x == 1 ? '1' : '0';
    return s;
  }
  engine::GameObject& flyingStar() { return h.object("FlyingStar"); }
  // Waits for the flying star to be well inside the screen and taps it.
  void catchFlyingStar() {
    // A new cycle rests 9 s before it flies, so the limit of 40 has to cover that rest and the
    // flight in. The scale test rules out a star that was just caught, which has scale 0 until it
    // is put back.
    timeUntil(
        [&] {
          engine::Vec3 p = flyingStar().transform().position();
          return std::abs(p.x) < 4 && std::abs(p.y) < 4 && flyingStar().transform().localScale().x > 0;
        },
        40);
    h.tapObject("FlyingStar");
  }
  GiftBox& gift() { return h.component<GiftBox>("Canvas/StarsAndGift/GiftBox"); }
  float giftScale() { return h.object("Canvas/StarsAndGift/GiftBox/Box").transform().localScale().x; }
  // Opens the box as a full bar does and taps it; returns the toy that came out.
  std::string openGift() {
    // Calling boxOpen directly spares the test from collecting six stars. The box needs about a
    // second to grow before the tap on its body.
    gift().boxOpen();
    h.advance(1.1f);
    h.tapObject("Canvas/StarsAndGift/GiftBox/Box/Body");
    h.advance(3.5f);  // the box closes again
    // myList holds the candidates of the latest gift and randomno is the index drawn from it, so
    // the name is valid until the next gift. An empty list gives "" instead of an index out of
    // range.
    return gift().myList.empty() ? "" : gift().myList[size_t(gift().randomno)]->name;
  }
};

}  // namespace

// In a place that forgets how it was left; one that remembers shows the bar as it was left.
TEST_F(Stars, SixStarsAcrossTwoVisitsLightTheSlotsInTurnAndTheSixthOpensTheBox) {
  h.prefs().setInt("RememberWhereLeft", 0);
  EXPECT_EQ(bar(), "000000");
  h.tapObject("StarA");
  EXPECT_EQ(h.object("StarA").transform().localScale().x, 0) << "a tapped star disappears at once";
  // 0.45 s and then 0.1 s more fall on either side of the 0.5 s between the tap and the lit slot.
  h.advance(0.45f);
  EXPECT_EQ(bar(), "000000");
  h.advance(0.1f);
  EXPECT_EQ(bar(), "100000");
  h.tapObject("StarB");
  h.advance(0.6f);
  EXPECT_EQ(bar(), "110000");

  // Another visit: the bar shows empty, but the count goes on from the third slot.
  h.loadScene("3.WashRoom");
  h.advance(0.6f);
  EXPECT_EQ(bar(), "000000");
  h.tapObject("StarA");
  h.advance(0.6f);
  EXPECT_EQ(bar(), "001000");
  h.tapObject("StarB");
  h.advance(0.6f);
  catchFlyingStar();
  h.advance(0.6f);
  EXPECT_EQ(bar(), "001110");
  catchFlyingStar();
  h.advance(0.45f);
  EXPECT_FALSE(h.object("Canvas/StarsAndGift/GiftBox/Box").activeSelf());
  h.advance(0.1f);
  EXPECT_EQ(bar(), "001111");
  EXPECT_TRUE(h.object("Canvas/StarsAndGift/GiftBox/Box").activeSelf())
      << "the sixth star opens the box 0.5 s after its tap";
  EXPECT_TRUE(h.object("Canvas/StarsAndGift/GiftBox/Glow").activeSelf());
  // The count is back at zero while the bar still shows the four stars of this visit, so the next
  // star would start a new round.
  EXPECT_EQ(CollectableStar::litSlots(), 0);
  EXPECT_FALSE(h.component<engine::Button>("Canvas/StarsAndGift/star_bar").interactable);
  h.advance(1);
  EXPECT_NEAR(giftScale(), 2, 1e-3);
  EXPECT_TRUE(h.errors().empty());
}

TEST_F(Stars, TheOtherStaticStarIsDeadForHalfASecondAfterATap) {
  h.tapObject("StarA");
  h.advance(0.2f);
  h.tapObject("StarB");
  // 0.7 s after StarA's tap its star has counted. A count of 2 here would mean that the tap at 0.2
  // s was accepted as well.
  h.advance(0.5f);
  EXPECT_EQ(CollectableStar::litSlots(), 1);
  EXPECT_GT(h.object("StarB").transform().localScale().x, 0) << "the early tap did nothing";
  h.tapObject("StarB");
  h.advance(0.6f);
  EXPECT_EQ(CollectableStar::litSlots(), 2);
}

TEST_F(Stars, ACaughtFlyingStarCountsHalfASecondLaterAndANewCycleStartsFourAndAHalfSecondsAfterTheTap) {
  auto& flying = h.component<FlyingStar>("FlyingStar");
  // The one routine is the flight cycle, and it is the baseline for the checks after the catch.
  ASSERT_EQ(flying.runningRoutines(), 1u);
  catchFlyingStar();
  EXPECT_EQ(flyingStar().transform().localScale().x, 0);
  h.advance(0.45f);
  EXPECT_EQ(CollectableStar::litSlots(), 0);
  h.advance(0.1f);
  EXPECT_EQ(CollectableStar::litSlots(), 1);
  EXPECT_FLOAT_EQ(flyingStar().transform().localScale().x, 1.4f) << "back, off screen, for its next flight";
  EXPECT_LT(flyingStar().transform().localPosition().x, -1500);
  // 0.45 + 0.1 + 3.95 makes 4.5 s since the tap, when the new cycle begins. The star must then
  // stay put for 8.9 s and have moved by 9.4 s, which puts the end of the 9 s rest in between.
  h.advance(3.95f);
  EXPECT_EQ(flying.runningRoutines(), 1u) << "the catch restarts the cycle rather than adding one";
  engine::Vec3 resting = flyingStar().transform().position();
  h.advance(8.9f);
  EXPECT_EQ(flyingStar().transform().position().x, resting.x) << "the new cycle rests 9 s first";
  h.advance(0.5f);
  EXPECT_NE(flyingStar().transform().position().x, resting.x) << "then flies";
}

TEST_F(Stars, CatchingTheFlyingStarAgainAndAgainKeepsOneCycle) {
  auto& flying = h.component<FlyingStar>("FlyingStar");
  for (int i = 0; i < 4; ++i) {
    catchFlyingStar();
    // 5 s is past the restart at 4.5 s, so a cycle left over from before the catch would show as a
    // second routine.
    h.advance(5);
    EXPECT_EQ(flying.runningRoutines(), 1u) << "after catch " << i + 1;
  }
}

TEST_F(Stars, ThreeGiftsWinTheThreeToysOnceEachAndTheThirdCompletesTheCycle) {
  std::set<std::string> won;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(gift().items.size(), 3u);
    std::string toy = openGift();
    // items keeps its three toys while myList shrinks from 3 to 2 to 1, because toys already won
    // are left out of the draw.
    EXPECT_EQ(gift().myList.size(), size_t(3 - i)) << "only toys not won yet are candidates";
    EXPECT_TRUE(won.insert(toy).second) << toy << " was won twice";
    EXPECT_TRUE(h.object(toy).activeSelf());
    EXPECT_EQ(h.prefs().getInt("CycleComplete"), i == 2 ? 1 : 0) << "after gift " << i + 1;
  }
  EXPECT_EQ(won.size(), 3u);
  std::string again = openGift();
  EXPECT_EQ(gift().myList.size(), 3u) << "once every toy is won, any of them pops";
  EXPECT_TRUE(won.count(again));
  EXPECT_EQ(giftScale(), 0) << "the box closed again";
  EXPECT_TRUE(h.component<engine::Button>("Canvas/StarsAndGift/GiftBox").interactable);
}

TEST_F(Stars, AGiftWithASingleToyPopsItAndCompletesTheCycleAtOnce) {
  // With one item left the random draw has one possible result, and winning it leaves nothing to
  // win, so CycleComplete is set by the first gift.
  gift().items.resize(1);
  EXPECT_EQ(openGift(), "ToyBoat");
  EXPECT_EQ(h.prefs().getInt("CycleComplete"), 1);
  EXPECT_EQ(h.prefs().getInt("gift_washroom_boat"), 1);
}

TEST_F(Stars, AGiftEmptiesTheBarAndBringsTheStarsBackFiveSecondsLater) {
  h.tapObject("StarA");
  h.advance(0.6f);
  gift().boxOpen();
  h.advance(1.1f);
  h.tapObject("Canvas/StarsAndGift/GiftBox/Box/Body");
  EXPECT_EQ(bar(), "000000");
  EXPECT_EQ(CollectableStar::litSlots(), 0);
  // 4.8 s and 5.1 s after the tap on the box enclose the 5 s wait. StarA was tapped earlier, so
  // until then its scale stays 0.
  h.advance(4.8f);
  EXPECT_EQ(h.object("StarA").transform().localScale().x, 0);
  h.advance(0.3f);
  EXPECT_FLOAT_EQ(h.object("StarA").transform().localScale().x, 1.4f);
  EXPECT_TRUE(h.component<engine::Button>("StarA").interactable);
}

TEST_F(Stars, AWonToyStaysInTheSceneFromThenOnAlsoAfterARestart) {
  // In each spot the toy is the second child, hence child(1), and it stands beside a placeholder
  // that shows until the toy is won.
  for (int spot = 1; spot <= 3; ++spot) {
    EXPECT_FALSE(
        h.object("Canvas/Room/GiftToys/Spot" + std::to_string(spot)).transform().child(1)->gameObject().activeSelf());
    EXPECT_TRUE(h.object("Canvas/Room/GiftToys/Spot" + std::to_string(spot) + "/Placeholder").activeSelf());
  }
  std::string toy = openGift();
  ASSERT_FALSE(toy.empty());
  restart();
  h.advance(0.6f);
  for (int spot = 1; spot <= 3; ++spot) {
    engine::Transform& place = *h.object("Canvas/Room/GiftToys/Spot" + std::to_string(spot)).transform().child(1);
    // The draw is random, so the expected spot is found by the toy's name. In each spot exactly
    // one of toy and placeholder may be active.
    bool isWon = place.gameObject().name == toy;
    EXPECT_EQ(place.gameObject().activeSelf(), isWon) << place.gameObject().name;
    EXPECT_EQ(h.object("Canvas/Room/GiftToys/Spot" + std::to_string(spot) + "/Placeholder").activeSelf(), !isWon);
  }
}
