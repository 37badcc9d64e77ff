/*
 * Plays through the fishing, surfing and underwater places by tapping and carrying as a finger
 * would, then reads the scene components, animations and stored progress. Most checks come in
 * pairs just before and just after a moment when something is due, so the waits add up along a
 * test and changing one shifts those after it. Random draws are either scripted or checked by
 * range. Every test loads its own Place, and the boarding test does so for each boat and rider.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/fishing/FishingRodController.h"
#include "scenes/fishing/FishingScene.h"
#include "scenes/surfing/SurfingScene.h"
#include "scenes/underwater/UnderwaterScene.h"
#include "tests/scenes/town/outdoor/OutdoorFixture.h"

using outdoortest::Place;

namespace {

constexpr const char* kLine = "Canvas/Lake/Fisher/Line";
constexpr const char* kRod = "Canvas/Lake/PierRod";

// Compares by value, so a sprite counts as one of the list even when it is a copy.
bool contains(const std::vector<engine::Sprite>& sprites, const engine::Sprite& s) {
  return std::find(sprites.begin(), sprites.end(), s) != sprites.end();
}

}  // namespace

TEST(FishingPlace, ALineNotExactlyReeledInIsReeledInAndALetOutLineBrings) {
  Place p("14.Fishing");
  auto& lake = p.h.component<FishingScene>("FishingScene");
  auto& line = p.h.object(kLine).transform();
  // A hair off the resting scale of 0.3. That is enough for the tap to reel the line in instead of
  // letting it out, and it must end on exactly 0.3 for the next tap to cast.
  line.setLocalScale({0.30001f, 1, 1});
  p.h.tapObject("Canvas/Lake/Fisher/RodButton");
  EXPECT_FALSE(lake.catchFish);
  p.h.advance(1.1f);
  EXPECT_EQ(line.localScale().x, 0.3f);
  EXPECT_FALSE(lake.fish->shown);

  p.h.tapObject("Canvas/Lake/Fisher/RodButton");
  EXPECT_TRUE(lake.catchFish);
  p.h.advance(0.5f);
  EXPECT_FALSE(lake.fish->shown) << "nothing bites while the line is running out";
  p.h.advance(0.6f);
  // The length let out is a matter of chance, so only its range is fixed.
  EXPECT_GE(line.localScale().x, 0.6f);
  EXPECT_LE(line.localScale().x, 2.0f);
  EXPECT_TRUE(lake.fish->shown) << "something bites when the line has run out";
}

TEST(FishingPlace, RubbishBitesOnlyOnADrawOfZeroOrFive) {
  Place p("14.Fishing");
  auto& lake = p.h.component<FishingScene>("FishingScene");
  // Set by hand so that landFish can be called directly, without a cast for each draw.
  lake.catchFish = true;
  for (int draw = 0; draw < 10; ++draw) {
    // Scripted numbers take the place of chance, and the first is the draw under test. Of the ten
    // values, 0 and 5 bring rubbish and the other eight a fish.
    p.h.world().random().scriptInts({draw, 0});
    lake.landFish();
    bool rubbish = draw == 0 || draw == 5;
    EXPECT_EQ(contains(lake.trash, lake.fish->sprite), rubbish) << draw;
    EXPECT_EQ(contains(lake.fishes, lake.fish->sprite), !rubbish) << draw;
  }
  lake.catchFish = false;
  // The last draw left the fish showing, so it is hidden first; otherwise a refused bite could not
  // be told from an old one.
  lake.fish->shown = false;
  lake.landFish();
  EXPECT_FALSE(lake.fish->shown) << "no bite on a line that was reeled in";
}

TEST(FishingPlace, TheRodCastsBitesAndTheFishGoesFromTheHookIntoTheBucket) {
  Place p("14.Fishing");
  auto& rod = p.h.component<FishingRodController>(kRod);
  auto& machine = p.h.component<engine::Animator>(kRod);
  p.h.tapObject("Canvas/Lake/PierRod/Pole");
  EXPECT_EQ(machine.getInteger("SetState"), 1);
  // Each tap is worth 25, even one that leaves the rod's state alone, so two taps give 50.
  EXPECT_EQ(p.progress("fish"), 25.0f);
  p.h.tapObject("Canvas/Lake/PierRod/Pole");
  EXPECT_EQ(machine.getInteger("SetState"), 1) << "a tap while casting only counts";
  EXPECT_EQ(p.progress("fish"), 50.0f);
  p.h.advance(3.9f);  // the cast's end, then three seconds for the bite
  ASSERT_EQ(machine.getInteger("SetState"), 2);
  const std::string fish = "Canvas/Lake/PierRod/Hook/Fish";
  ASSERT_TRUE(rod.fish);
  EXPECT_TRUE(rod.fish->shown);
  EXPECT_TRUE(p.h.component<engine::BoxCollider2D>(fish).enabled());
  EXPECT_TRUE(contains(rod.fishes, rod.fish->sprite));

  // The rod hands the fish over to the bucket and hangs a copy under the same name on the hook.
  // From here the old path finds the copy, while the caught fish is found under the bucket.
  p.carry(fish, "Canvas/Lake/Bucket", {{1400, 700}});
  EXPECT_FALSE(rod.fish) << "the rod let go of it";
  engine::GameObject& caught = p.h.object("Canvas/Lake/Bucket/Fish");
  EXPECT_EQ(caught.transform().siblingIndex(), 0);
  EXPECT_EQ(caught.transform().localPosition().y, 78.0f);
  EXPECT_GE(caught.transform().localPosition().x, -31.0f);
  EXPECT_LE(caught.transform().localPosition().x, -2.7f);
  EXPECT_EQ(caught.transform().localRotation(), -90.0f);
  EXPECT_FALSE(caught.getComponent<engine::BoxCollider2D>()->enabled());
  auto& copy = p.h.component<engine::Image>(fish);
  EXPECT_FALSE(copy.shown) << "an empty copy waits on the hook";
  EXPECT_FALSE(p.h.component<engine::BoxCollider2D>(fish).enabled());

  // A tap with the catch already gone still pulls the rod in, and only from rest can it be cast
  // again.
  p.h.tapObject("Canvas/Lake/PierRod/Pole");
  EXPECT_EQ(machine.getInteger("SetState"), 3);
  p.h.advance(1);
  EXPECT_EQ(machine.getInteger("SetState"), 0) << "back at rest when the pull has finished";
  p.h.tapObject("Canvas/Lake/PierRod/Pole");
  p.h.advance(3.9f);
  // Compares addresses, so the copy itself must be reused and not replaced by yet another fish.
  EXPECT_EQ(rod.fish.get(), &copy) << "the copy is the next fish on the hook";
  EXPECT_TRUE(copy.shown);
}

TEST(SurfingPlace, TheBackgroundTogglesOnTheFortiethAndEightiethFrameOfEachHundred) {
  Place p("15.Surfing");
  auto& beach = p.h.component<SurfingScene>("SurfingScene");
  // Starts the scene's own count together with the loop's frame numbers. It runs in hundreds, so
  // the toggles at 40 and 80 come round again at 140 and 180.
  beach.bgCount = 0;
  std::vector<int> toggles;
  bool shown = beach.bg->shown;
  for (int frame = 1; frame <= 200; ++frame) {
    p.h.step();
    if (beach.bg->shown != shown) toggles.push_back(frame);
    shown = beach.bg->shown;
  }
  EXPECT_EQ(toggles, (std::vector<int>{40, 80, 140, 180}));
}

TEST(SurfingPlace, EachOctopusTapRunsItsOwnWayBack) {
  Place p("15.Surfing");
  auto& octopus = p.h.component<engine::Animation>("Canvas/Beach/Octopus");
  struct Seen {
    float at;
    const char* clip;
  };
  p.h.tapObject("Canvas/Beach/Octopus/Body");
  double t0 = p.h.world().time().time;
  // After a tap the octopus is on its way back by 8.1 s and idle by 9.7 s. The second tap comes at
  // 4.1 s and its way back runs on its own clock, so the same changes show again by 12.3 s and
  // 13.9 s.
  const Seen seen[] = {{3.9f, "Ocotupus_Beach"},      {4.1f, "Ocotupus_Beach"},       {8.1f, "Ocotupus_back_Beach"},
                       {9.7f, "Ocotupus_idel_Beach"}, {12.3f, "Ocotupus_back_Beach"}, {13.9f, "Ocotupus_idel_Beach"}};
  bool tappedAgain = false;
  for (const Seen& s : seen) {
    // Advances to a time counted from the first tap, so small overshoots do not add up from row to
    // row.
    p.h.advance(float(t0 + s.at - p.h.world().time().time));
    // The row at 4.1 s serves for the second tap. Its clip is checked beforehand, since the tap
    // may change it.
    if (!tappedAgain && s.at > 4) {
      EXPECT_EQ(octopus.currentClip(), "Ocotupus_Beach");
      p.h.tapObject("Canvas/Beach/Octopus/Body");
      tappedAgain = true;
      continue;
    }
    EXPECT_EQ(octopus.currentClip(), s.clip) << s.at;
  }
}

TEST(UnderwaterPlace, TheFatFishPuffsUpStaysFiveSecondsAndShrinksWithItsButtonOff) {
  Place p("16.Underwater");
  auto& sea = p.h.component<UnderwaterScene>("UnderwaterScene");
  auto& button = p.h.component<engine::Button>("Canvas/Sea/FatFish");
  p.h.tapObject("Canvas/Sea/FatFish");
  EXPECT_FALSE(button.enabled());
  p.h.advance(0.16f);
  EXPECT_EQ(sea.fatFish->sprite, sea.fishFat.front()) << "fullest after 3 × 0.05 s";
  // About 5.06 s after the tap. The five seconds count from the full size reached at 0.15 s, so
  // the fish is still fat until about 5.15 s.
  p.h.advance(4.9f);
  EXPECT_EQ(sea.fatFish->sprite, sea.fishFat.front());
  // At 5.36 s the shrinking, again three steps of 0.05 s, is over. The pictures run from fullest
  // to thinnest, so the last one is the normal fish.
  p.h.advance(0.3f);
  EXPECT_EQ(sea.fatFish->sprite, sea.fishFat.back());
  EXPECT_TRUE(button.enabled());
}

TEST(FishingPlace, OneOfTheFamilyLetGoOnABoatBoardsItEvenTheSailingOne) {
  for (const char* boat : {"Canvas/Lake/SailBoat", "Canvas/Lake/Boat"}) {
    for (const char* who : {"Girl", "Dad"}) {
      SCOPED_TRACE(std::string(boat) + " " + who);
      Place p("14.Fishing");
      p.carry(std::string("Canvas/Panel/Content/") + who, boat);
      p.h.step(3);
      // Found by bare name, because boarding has changed its path.
      engine::GameObject& rider = p.h.object(who);
      EXPECT_EQ(rider.transform().parent(), &p.h.object(boat).transform()) << "aboard";
      // Local to the boat, so an unchanged value means that the rider moves along with it.
      engine::Vec3 seat = rider.transform().localPosition();
      p.h.advance(2);
      EXPECT_EQ(rider.transform().parent(), &p.h.object(boat).transform());
      EXPECT_NEAR(rider.transform().localPosition().x, seat.x, 1e-3) << "it keeps its seat as the boat goes";
      EXPECT_NEAR(rider.transform().localPosition().y, seat.y, 1e-3);
    }
  }
}

TEST(FishingPlace, OneOfTheFamilyWaitingOnTheSailingBoatsWayBoardsItAsItComes) {
  Place p("14.Fishing");
  engine::Transform& boat = p.h.object("Canvas/Lake/SailBoat").transform();
  engine::Vec2 at = p.pixelOf("Canvas/Lake/SailBoat");
  p.h.press(p.pixelOf("Canvas/Panel/Content/Girl"));
  p.h.move({at.x + 300, at.y - 200});  // ahead of the boat, over the water
  p.h.step(3);
  p.h.release();
  engine::GameObject& girl = p.h.object("Girl");
  // Waits up to 1200 frames, or 20 s, because the time of the meeting depends on where the boat is
  // on its course.
  EXPECT_TRUE(p.h.stepUntil([&] { return girl.transform().parent() == &boat; }, 60 * 20))
      << "the boat picks her up as it passes";
}
