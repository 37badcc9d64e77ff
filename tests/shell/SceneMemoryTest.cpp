// A parent's "remember where things were left": the washroom comes back as the child left
// it after another place and after a restart; with the setting off it is new as before.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "shell/SceneMemory.h"

using engine::testing::Harness;
using engine::testing::HarnessOptions;

namespace {

// Carries the boy out of the panel onto the floor and lets him settle there.
engine::Vec3 carryTheBoyToTheFloor(Harness& h) {
  // The press must hit the boy where he stands now, so his position is read first. The moves then
  // go in screen pixels from (990, 540) to (1260, 900), down and to the right, and two seconds
  // pass before the resting position is read.
  engine::Vec3 p = h.object("Boy").transform().position();
  h.pressWorld({p.x, p.y});
  for (int i = 1; i <= 10; ++i) h.move({960 + 30.0f * i, 500 + 40.0f * i});
  h.release();
  h.advance(2);
  return h.object("Boy").transform().position();
}

// Both loads go through the world, as in play, and three frames after each let the change of scene
// finish before the caller looks at objects.
void visitTheTownMapAndComeBack(Harness& h) {
  h.world().loadScene("2.Selection");
  h.step(3);
  h.world().loadScene("3.WashRoom");
  h.step(3);
}

TEST(SceneMemory, TheWashroomIsAsTheChildLeftItAfterAnotherPlaceAndARestart) {
  Harness h(HarnessOptions{.backgroundLoads = false});
  SceneMemory::setOn(true);
  h.loadScene("3.WashRoom");
  const engine::Vec3 left = carryTheBoyToTheFloor(h);
  // The parent is remembered beside the position: a boy at the right spot but still under the
  // panel would not be properly restored.
  const std::string parent = h.object("Boy").transform().parent()->gameObject().path();
  ASSERT_NE(parent, "Canvas/Panel/Content") << "the boy left the panel";

  visitTheTownMapAndComeBack(h);
  engine::Vec3 back = h.object("Boy").transform().position();
  EXPECT_NEAR(back.x, left.x, 0.05f);
  EXPECT_NEAR(back.y, left.y, 0.05f);
  EXPECT_EQ(h.object("Boy").transform().parent()->gameObject().path(), parent);

  // A restart: the store is closed and opened again, the scene loaded fresh.
  auto folder = h.prefs().file().parent_path();
  // The folder is taken from the store while it is still open. Opening it again reads from disk,
  // so whatever returns after this was really written there.
  engine::closePreferences();
  engine::openPreferences(folder);
  h.loadScene("3.WashRoom");
  back = h.object("Boy").transform().position();
  EXPECT_NEAR(back.x, left.x, 0.05f);
  EXPECT_NEAR(back.y, left.y, 0.05f);
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST(SceneMemory, OffByDefaultAndTidyUpPutsTheSceneBackAsNew) {
  Harness h(HarnessOptions{.backgroundLoads = false});
  h.loadScene("3.WashRoom");
  // The untouched position is the yardstick for the whole test: near it means new, more than half
  // a unit away in x means remembered.
  const engine::Vec3 fresh = h.object("Boy").transform().position();
  carryTheBoyToTheFloor(h);
  visitTheTownMapAndComeBack(h);
  EXPECT_NEAR(h.object("Boy").transform().position().x, fresh.x, 0.01f) << "off: new at every visit";

  // Switched on while the washroom is open; the boy is carried again because the visit before put
  // him back in the panel.
  SceneMemory::setOn(true);
  carryTheBoyToTheFloor(h);
  visitTheTownMapAndComeBack(h);
  EXPECT_GT(std::abs(h.object("Boy").transform().position().x - fresh.x), 0.5f);
  h.world().loadScene("2.Selection");
  h.step(3);
  // Called from the town map while the washroom is closed, so the next load is the first to meet
  // the cleared memory.
  SceneMemory::tidyUp("3.WashRoom");
  h.world().loadScene("3.WashRoom");
  h.step(3);
  EXPECT_NEAR(h.object("Boy").transform().position().x, fresh.x, 0.01f) << "tidied up: new again";
}

TEST(SceneMemory, ASnapshotThatNoLongerMatchesTheSceneIsSkippedNotACrash) {
  Harness h(HarnessOptions{.backgroundLoads = false});
  SceneMemory::setOn(true);
  // Valid JSON with four mismatches: an object the scene lacks, a position that is text, an
  // unknown component type and a number where a component belongs. These are passed over without
  // an error.
  h.prefs().setString(SceneMemory::keyOf("3.WashRoom"),
                      R"({"version": 1, "objects": [{"origin": "Canvas/Gone", "position": [1, 2, 0]},
                          {"origin": "Canvas/Panel/Content/Boy", "position": "far", "components": [{"type": "Nope"}, 7]}]})");
  h.loadScene("3.WashRoom");
  h.step(2);
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
  h.world().loadScene("2.Selection");
  h.step(2);
  // Written after the washroom has been left, so that leaving it cannot overwrite the text. Unlike
  // the mismatches above, text that cannot be parsed is reported, exactly once.
  h.prefs().setString(SceneMemory::keyOf("3.WashRoom"), "{ not json");
  h.world().loadScene("3.WashRoom");
  h.step(2);
  ASSERT_EQ(h.errors().size(), 1u);
  EXPECT_NE(h.errors()[0].find("the scene starts as new"), std::string::npos) << h.errors()[0];
}

}  // namespace

namespace {

// Turns a world position into screen pixels. The world's origin lies at the centre of a 1920 by
// 1080 screen, (960, 540), and y is flipped because it grows upwards in the world: with k units
// per world unit, (1, 2) becomes (960 + k, 540 - 2k).
engine::Vec2 pixelOf(Harness& h, const std::string& path) {
  engine::Vec3 p = h.object(path).transform().position();
  return {960 + p.x * engine::kUiUnitsPerWorldUnit, 540 - p.y * engine::kUiUnitsPerWorldUnit};
}

// Drags in four equal moves: from (100, 100) to (500, 300) the stops are (200, 150), (300, 200),
// (400, 250) and (500, 300). Two frames pass at the goal before the release, and a second after it
// for things to settle.
void carry(Harness& h, engine::Vec2 from, engine::Vec2 to) {
  h.press(from);
  for (int i = 1; i <= 4; ++i) h.move({from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4});
  h.step(2);
  h.release();
  h.advance(1);
}

// What must survive a visit elsewhere, copied as plain values, since references to the objects
// would not outlive their scene.
struct Washroom {
  engine::Vec3 boy, towel;
  bool soapInHand, towelOut, standShowsTowel;
  std::string hand;
};

Washroom look(Harness& h) {
  // Looked up from the boy's own transform, so it is found whichever parent he has at the moment.
  // The image being enabled stands for a full hand, and the sprite's name tells what is in it.
  auto& hand = *h.object("Boy").transform().find("Hand")->gameObject().getComponent<engine::Image>();
  return {h.object("Boy").transform().position(),
          h.object("Canvas/Items/Towel").transform().position(),
          hand.enabled(),
          h.object("Canvas/Items/Towel").activeSelf(),
          h.component<engine::Image>("Canvas/Room/TowelStand/Full").shown,
          hand.sprite.name};
}

// The washroom as a child leaves it: the boy under the shower with the soap in his hand and
// the towel on the floor; it comes back so after another place and after a restart.
TEST(SceneMemory, TheBoyUnderTheShowerWithTheSoapAndTheTowelOnTheFloorComeBack) {
  Harness h(HarnessOptions{.backgroundLoads = false});
  SceneMemory::setOn(true);
  h.loadScene("3.WashRoom");
  carry(h, pixelOf(h, "Boy"), pixelOf(h, "Canvas/Areas/ShowerCollider"));
  // The goal is worked out after the boy was moved, so the soap goes to him under the shower and
  // not to his old place in the panel.
  carry(h, pixelOf(h, "Canvas/Panel/Content/Soap"), pixelOf(h, "Boy"));
  // The tap brings the towel out; its position is read for the next carry after three frames.
  h.tapObject("Canvas/Room/TowelStand/Full");
  h.step(3);
  carry(h, pixelOf(h, "Canvas/Items/Towel"), {1300, 950});
  const Washroom left = look(h);
  // These make sure the scene was really changed, as comparing two untouched washrooms would prove
  // nothing.
  ASSERT_TRUE(left.soapInHand) << "the boy holds the soap";
  ASSERT_TRUE(left.towelOut);
  ASSERT_FALSE(left.standShowsTowel);

  // The second round starts from the washroom restored in the first, yet is measured against the
  // same `left`, so a small drift per visit would add up and show.
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit == 0 ? "after the town map" : "after a restart");
    if (visit == 0) {
      visitTheTownMapAndComeBack(h);
    } else {
      auto folder = h.prefs().file().parent_path();
      engine::closePreferences();
      engine::openPreferences(folder);
      h.loadScene("3.WashRoom");
    }
    const Washroom back = look(h);
    EXPECT_NEAR(back.boy.x, left.boy.x, 0.05f);
    EXPECT_NEAR(back.boy.y, left.boy.y, 0.05f);
    EXPECT_TRUE(back.soapInHand);
    EXPECT_EQ(back.hand, left.hand);
    EXPECT_TRUE(back.towelOut);
    EXPECT_NEAR(back.towel.x, left.towel.x, 0.05f);
    EXPECT_FALSE(back.standShowsTowel) << "the stand stays empty while its towel is on the floor";
  }
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

}  // namespace
