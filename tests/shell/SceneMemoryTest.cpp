// A parent's "remember where things were left": the washroom comes back as the child left
// it after another place and after a restart; with the setting off it is new as before.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "characters/DragController.h"
#include "characters/PlayerDressController.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "scenes/iceland/HammerIceHit.h"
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

// While nobody plays, the scene is stored again only when a thing in it moved by itself, not
// for what only twinkles, blinks or flies about.
TEST(SceneMemory, AStillSceneIsNotStoredAgainAndWhatMovesByItselfIs) {
  Harness h(HarnessOptions{.backgroundLoads = false});
  SceneMemory::setOn(true);
  h.loadScene("3.WashRoom");
  h.advance(40);  // long after any touch, every thing settled
  const std::string key = SceneMemory::keyOf("3.WashRoom");
  h.prefs().deleteKey(key);
  h.advance(12);
  EXPECT_EQ(h.prefs().getString(key), "") << "nothing moved: no new store";

  engine::Transform& dryer = h.object("Hair Dryer").transform();  // pushed by something else
  dryer.setLocalPosition(dryer.localPosition() + engine::Vec3{40, 0, 0});
  h.advance(6);
  EXPECT_NE(h.prefs().getString(key).find("Hair Dryer"), std::string::npos) << h.prefs().getString(key);
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST(SceneMemory, OnByDefaultOffByTheParentsChoiceAndTidyUpPutsTheSceneBackAsNew) {
  Harness h(HarnessOptions{.backgroundLoads = false});
  h.loadScene("3.WashRoom");
  const engine::Vec3 fresh = h.object("Boy").transform().position();
  carryTheBoyToTheFloor(h);
  visitTheTownMapAndComeBack(h);
  EXPECT_GT(std::abs(h.object("Boy").transform().position().x - fresh.x), 0.5f) << "remembered without asking";

  h.world().loadScene("2.Selection");
  h.step(3);
  SceneMemory::tidyUp("3.WashRoom");
  h.world().loadScene("3.WashRoom");
  h.step(3);
  EXPECT_NEAR(h.object("Boy").transform().position().x, fresh.x, 0.01f) << "tidied up: new again";

  SceneMemory::setOn(false);
  carryTheBoyToTheFloor(h);
  visitTheTownMapAndComeBack(h);
  EXPECT_NEAR(h.object("Boy").transform().position().x, fresh.x, 0.01f) << "off: new at every visit";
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

namespace {

constexpr const char* kIceBlock = "Canvas/Land/IceBlock";

void visitTheTownMapAndComeBackTo(Harness& h, const std::string& scene) {
  h.world().loadScene("2.Selection");
  h.step(3);
  h.world().loadScene(scene);
  h.step(3);
}

// Two blows free the turtle; the block is put away, inactive, with its button.
void breakTheIce(Harness& h) {
  for (int blow = 0; blow < 2; ++blow) {
    h.tapObject(kIceBlock);
    h.advance(1.5);
  }
  h.advance(3);
  ASSERT_FALSE(h.object(kIceBlock).activeSelf()) << "the ice is broken";
}

const engine::MethodCall& iceBlockCall(Harness& h) {
  return h.object(kIceBlock).getComponent<engine::Button>()->onClick.at(0);
}

// A reference to an object the child put away (the broken ice block) comes back pointing at
// it, visit after visit, instead of being stored as nothing and read back as a crash.
TEST(SceneMemory, TheBrokenIceStaysBrokenVisitAfterVisit) {
  Harness h(HarnessOptions{.backgroundLoads = false});
  h.loadScene("13.IceLand");
  breakTheIce(h);
  visitTheTownMapAndComeBackTo(h, "13.IceLand");
  h.tap({960, 120});  // the sky: a let-go that stores the scene again
  h.advance(2);
  visitTheTownMapAndComeBackTo(h, "13.IceLand");
  visitTheTownMapAndComeBackTo(h, "13.IceLand");

  EXPECT_FALSE(h.object(kIceBlock).activeSelf());
  EXPECT_EQ(iceBlockCall(h).target.get(), &h.object(kIceBlock)) << "the button still calls its own block";
  const std::string stored = h.prefs().getString(SceneMemory::keyOf("13.IceLand"));
  EXPECT_EQ(stored.find(R"("target":null)"), std::string::npos) << stored;
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// What a stored field holds is the child's old play: a value of the wrong type is skipped
// with a line naming the scene, the object and the field, and the field keeps the scene's
// value; the frame goes on.
TEST(SceneMemory, AStoredValueOfTheWrongTypeIsSkippedAndTheFieldKeepsItsValue) {
  struct Case {
    const char* component;
    const char* field;
    engine::Json value;
  };
  const engine::Json hit = "HammerIceHit.HammerHit";
  const Case cases[] = {
      {"Button", "onClick", engine::Json::array({{{"target", nullptr}, {"method", hit}}})},
      {"Button", "onClick", engine::Json::array({{{"target", 7}, {"method", hit}}})},
      {"Button", "onClick", engine::Json::array({{{"target", engine::Json::object()}, {"method", hit}}})},
      {"Button", "onClick", engine::Json::array({{{"target", engine::Json::array()}, {"method", hit}}})},
      {"Button", "onClick", nullptr},
      {"Button", "onClick", 7},
      {"Button", "onClick", engine::Json::object()},
      {"HammerIceHit", "turtle", 7},
      {"HammerIceHit", "turtle", engine::Json::object()},
      {"HammerIceHit", "turtle", engine::Json::array()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.component) + "." + c.field + " = " + c.value.dump());
    Harness h(HarnessOptions{.backgroundLoads = false});
    engine::Json snapshot = {
        {"version", 1},
        {"objects",
         engine::Json::array(
             {{{"origin", kIceBlock},
               {"components", engine::Json::array({{{"type", c.component}, {"fields", {{c.field, c.value}}}}})}}})}};
    h.prefs().setString(SceneMemory::keyOf("13.IceLand"), snapshot.dump());
    h.loadScene("13.IceLand");
    h.step(2);

    EXPECT_TRUE(
        h.logged("memory: scene '13.IceLand' object 'Canvas/Land/IceBlock' field '" + std::string(c.field) + "'"));
    EXPECT_EQ(iceBlockCall(h).target.get(), &h.object(kIceBlock));
    EXPECT_EQ(h.object(kIceBlock).getComponent<HammerIceHit>()->turtle.get(),
              h.object("Canvas/Land/FrozenTurtle").getComponent<engine::Image>());
    breakTheIce(h);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
  }
}

// The eating room's egg eaten on one visit is on the stove again at the next, and the stove
// still knows it: a tap cooks it, with nothing logged.
TEST(SceneMemory, AThingUsedUpComesBackAsNewAndTheSceneStillKnowsIt) {
  Harness h(HarnessOptions{.backgroundLoads = false});
  SceneMemory::setOn(true);
  h.loadScene("8.EatingRoom");
  engine::destroy(&h.object("Canvas/Room/Stove/Food0"));
  h.step(2);
  h.world().loadScene("2.Selection");
  h.step(3);
  h.world().loadScene("8.EatingRoom");
  h.step(3);
  h.tapObject("Canvas/Room/Stove/Food0");
  EXPECT_EQ(h.component<engine::Image>("Canvas/Room/Stove/Food0").sprite.name, "eat_fried_egg");
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// A remembered layout finds each object by where the scene file put it: two siblings of one
// name (the dressing-up corner has two boys) must not be taken for one another.
TEST(SceneMemory, EveryObjectOfEveryPlaceHasAnOriginOfItsOwn) {
  Harness h(HarnessOptions{.backgroundLoads = false});
  std::vector<std::string> scenes = {"DressUpCorner"};
  for (int i = 0; auto name = h.world().sceneNameOf(i); ++i) scenes.push_back(*name);
  for (const std::string& scene : scenes) {
    SCOPED_TRACE(scene);
    h.loadScene(scene);
    std::map<std::string, int> seen;
    for (const engine::GameObject* go : h.world().objects()) {
      if (!go->origin.empty()) {
        EXPECT_EQ(++seen[go->origin], 1) << go->origin;
      }
    }
  }
}

// A character who folds away the dress they wore keeps the folded dresses' templates after a
// remembered visit: the next dress still leaves a folded one behind.
TEST(SceneMemory, TheCornersDressersKeepTheirFoldedDressesAfterAVisit) {
  Harness h(HarnessOptions{.backgroundLoads = false});
  SceneMemory::setOn(true);
  auto dressers = [&] {
    std::vector<PlayerDressController*> all;
    for (engine::GameObject* go : h.world().objects())
      if (auto* d = go->getComponent<PlayerDressController>()) all.push_back(d);
    return all;
  };
  h.loadScene("DressUpCorner");
  ASSERT_FALSE(dressers().empty());
  for (PlayerDressController* d : dressers()) d->changeDress(1);  // a change worth remembering
  h.step(2);
  h.world().loadScene("2.Selection");
  h.step(3);
  h.world().loadScene("DressUpCorner");
  h.step(3);
  for (PlayerDressController* d : dressers()) {
    for (const auto& folded : d->foldingDressPrefabs) EXPECT_TRUE(folded) << d->gameObject().path();
    d->changeDress(2);
  }
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// A place left while a finger still carries something (the map button tapped by another
// finger, say) keeps that thing as let go, and at the next visit it lies in the room.
TEST(SceneMemory, AThingStillCarriedWhenThePlaceIsLeftLiesInTheRoomAtTheNextVisit) {
  Harness h(HarnessOptions{.backgroundLoads = false});
  SceneMemory::setOn(true);
  h.loadScene("DressUpCorner");
  engine::Vec3 p = h.object("Canvas/Items/MalePant").transform().position();
  h.pressWorld({p.x, p.y});
  for (int i = 1; i <= 6; ++i) h.move({1500.0f - 40.0f * i, 600.0f + 20.0f * i});
  ASSERT_TRUE(DragController::instance()->carries(h.object("Canvas/Items/MalePant")));
  h.world().loadScene("2.Selection");
  h.step(3);
  h.release();
  h.world().loadScene("DressUpCorner");
  h.advance(4);
  EXPECT_GT(h.object("Canvas/Items/MalePant").transform().position().y, -6.0f) << "fell out of the room";
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// A child who keeps carrying lets go often: the stores after let-goes come at most every three
// seconds, and the last let-go is stored all the same.
TEST(SceneMemory, LetGoesInQuickSuccessionAreStoredAtMostEveryThreeSeconds) {
  Harness h(HarnessOptions{.backgroundLoads = false});
  SceneMemory::setOn(true);
  h.loadScene("3.WashRoom");
  const std::string key = SceneMemory::keyOf("3.WashRoom");
  auto carryBoyTo = [&](float x) {
    engine::Vec3 p = h.object("Boy").transform().position();
    h.pressWorld({p.x, p.y});
    for (int i = 1; i <= 5; ++i) h.move({x, 500 + 40.0f * i});
    h.release();
  };
  carryBoyTo(900);
  h.advance(1);
  const std::string first = h.prefs().getString(key);
  ASSERT_FALSE(first.empty()) << "the first let-go is stored";
  carryBoyTo(1300);
  h.advance(1);
  EXPECT_EQ(h.prefs().getString(key), first) << "a second let-go within three seconds waits";
  h.advance(2.5f);
  EXPECT_NE(h.prefs().getString(key), first) << "and is stored once they have passed";
}

}  // namespace
