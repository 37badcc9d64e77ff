/*
 * Presses, drags and releases at world positions and checks through the journal which object
 * received each message. The fixture lays out overlapping areas: a large one with a child on its
 * right, a separate one on its left and an inactive one at that same left spot. The journal is
 * shared between tests, so it is cleared before each scene and each case.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/ObjectPointerRouter.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/testing/Harness.h"
#include "tests/engine/physics/PhysicsFixtures.h"

using engine::testing::Harness;
using physicstest::journal;
using Lines = std::vector<std::string>;

namespace {

class PointerRoutingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    journal().clear();
    h.addObjects(R"({"objects": [
      {"name": "Camera", "tag": "MainCamera", "Camera": {}},
      {"name": "Back", "BoxCollider2D": {"size": [4, 4]}, "Recorder": {},
       "children": [{"name": "Card", "pos": [1, 0], "BoxCollider2D": {"size": [1, 1], "isTrigger": true}, "Recorder": {}}]},
      {"name": "Front", "pos": [-1, 0], "BoxCollider2D": {"size": [1, 1]}, "Recorder": {}},
      {"name": "Hidden", "pos": [-1, 0], "active": false, "BoxCollider2D": {"size": [1, 1]}, "Recorder": {}}
    ]})");
  }
  Harness h;
};

TEST_F(PointerRoutingTest, ThePressGoesToTheTopmostAreaAndDragAndReleaseFollowIt) {
  struct Case {
    engine::Vec2 at;
    std::string receiver;
  };
  // Back covers -2 to 2 on both axes, so the first two points lie in two active areas and the
  // smaller one wins. Only Back contains the third.
  const Case cases[] = {{{-1, 0}, "Front"}, {{1, 0}, "Card"}, {{0, 1.5f}, "Back"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.receiver);
    journal().clear();
    h.pressWorld(c.at);
    // This point is outside all areas, yet the drag still goes to the object that took the press.
    h.moveWorld({4.5f, 4.5f});
    h.moveWorld({3, 3});
    h.release();
    std::string r = c.receiver;
    EXPECT_EQ(journal(), (Lines{r + ":press", r + ":drag", r + ":drag", r + ":release"}));
    EXPECT_EQ(h.world().system<engine::ObjectPointerRouter>()->pressed(), nullptr);
  }
}

TEST_F(PointerRoutingTest, APressOnEmptySpaceOrADisabledAreaReachesNobody) {
  h.component<engine::BoxCollider2D>("Front").setEnabled(false);
  h.tapWorld({4.5f, 4.5f});
  h.pressWorld({-1, 0});
  h.release();
  // The tap on empty space leaves no line. With Front disabled and Hidden inactive, the press at
  // (-1, 0) falls through to Back.
  EXPECT_EQ(journal(), (Lines{"Back:press", "Back:release"}));
}

}  // namespace
