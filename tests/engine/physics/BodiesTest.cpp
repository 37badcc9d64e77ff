/*
 * Runs objects described in JSON through real physics steps, then checks their positions,
 * velocities, sleep state and what lies under a point. The expected numbers rest on a step of 0.02
 * s, so 50 steps make one second; changing the step length means working them out again. Objects
 * moved through their transform are given a step before the physics side is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"
#include "tests/engine/physics/PhysicsFixtures.h"

using engine::testing::Harness;
using physicstest::physicsSteps;

namespace {

TEST(Bodies, GravityScaleVelocityAndSimulatedShapeTheFall) {
  Harness h;
  h.addObjects(R"({"objects": [
    {"name": "Falling", "Rigidbody2D": {}, "BoxCollider2D": {}},
    {"name": "Floating", "pos": [3, 0], "Rigidbody2D": {"gravityScale": 0}, "BoxCollider2D": {}},
    {"name": "Frozen", "pos": [6, 0], "Rigidbody2D": {"simulated": false}, "BoxCollider2D": {}}
  ]})");
  // After one second the speed is 9.81 and the exact fall is 4.905. Moving in steps gives a
  // slightly different distance: updating velocity before position gives about 5.003, which the
  // tolerance of 0.15 allows.
  physicsSteps(h, 50);
  EXPECT_NEAR(h.component<engine::Rigidbody2D>("Falling").velocity().y, -9.81f, 0.05f);
  EXPECT_NEAR(h.object("Falling").transform().position().y, -0.5f * 9.81f, 0.15f);
  // Compared exactly, because nothing should move these two at all; even a tiny drift would be an
  // error.
  EXPECT_EQ(h.object("Floating").transform().position().y, 0.0f);
  EXPECT_EQ(h.object("Frozen").transform().position().y, 0.0f);
  EXPECT_FALSE(h.component<engine::BoxCollider2D>("Frozen").inWorld());

  auto& falling = h.component<engine::Rigidbody2D>("Falling");
  falling.setGravityScale(0);
  // Turning gravity off only stops the speed from growing. Without clearing the velocity the body
  // would keep falling at its present speed.
  falling.setVelocity({0, 0});
  float y = h.object("Falling").transform().position().y;
  physicsSteps(h, 10);
  EXPECT_EQ(h.object("Falling").transform().position().y, y);
}

TEST(Bodies, TheThreeDimensionalBodyTakesAForceOverOneStep) {
  Harness h;
  h.addObjects(R"({"objects": [
    {"name": "Ball", "Rigidbody": {"mass": 2, "useGravity": false}, "BoxCollider2D": {}}
  ]})");
  auto& rb = h.component<engine::Rigidbody>("Ball");
  rb.addForce({100, -50, 0});
  physicsSteps(h, 1);
  // Acceleration is force over mass: 100 / 2 * 0.02 = 1.0 along x, and -50 / 2 * 0.02 = -0.5 along
  // y.
  EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-4f);
  EXPECT_NEAR(rb.velocity().y, -0.5f, 1e-4f);
  // Three more steps leave the speed unchanged, so the force was used up by the first step and
  // isn't applied again.
  physicsSteps(h, 3);
  EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-4f);
}

TEST(Bodies, MovingAnObjectByCodeCarriesItsBodyAndAreas) {
  Harness h;
  h.addObjects(R"({"objects": [
    {"name": "Item", "Rigidbody2D": {"gravityScale": 0}, "BoxCollider2D": {"size": [1, 1]},
     "children": [{"name": "Tip", "pos": [2, 0], "scale": [2, 2], "BoxCollider2D": {"size": [1, 1], "isTrigger": true}}]}
  ]})");
  physicsSteps(h, 1);
  // The turn of 90 degrees takes the child's offset (2, 0) to (0, 2), which puts Tip at (5, 7).
  // Its size of 1 doubled by the scale reaches one unit each way, so it covers y from 6 to 8: 7.9
  // hits and 8.1 misses.
  h.object("Item").transform().setPosition({5, 5, 0});
  h.object("Item").transform().setRotation(90);
  physicsSteps(h, 1);
  EXPECT_EQ(engine::Physics2D::overlapPoint({5, 7.9f}), &h.component<engine::BoxCollider2D>("Tip"));
  EXPECT_EQ(engine::Physics2D::overlapPoint({5, 8.1f}), nullptr);
  EXPECT_EQ(engine::Physics2D::overlapPoint({5.4f, 5}), &h.component<engine::BoxCollider2D>("Item"));
}

}  // namespace

TEST(Bodies, ABouncyBoxThrowsBackWhatFallsOnItAndAPlainOneDoesNot) {
  Harness h;
  h.addObjects(R"({"objects": [
    {"name": "Bouncy", "pos": [0, -3], "BoxCollider2D": {"size": [2, 1], "bounciness": 0.8}},
    {"name": "Plain", "pos": [4, -3], "BoxCollider2D": {"size": [2, 1]}},
    {"name": "BallA", "pos": [0, 0], "Rigidbody2D": {}, "BoxCollider2D": {"size": [0.5, 0.5]}},
    {"name": "BallB", "pos": [4, 0], "Rigidbody2D": {}, "BoxCollider2D": {"size": [0.5, 0.5]}}
  ]})");
  // Both heights start lower than either ball can get, so the first recorded height replaces them.
  float highestA = -10, highestB = -10;
  bool landed = false;
  for (int i = 0; i < 120; ++i) {
    physicsSteps(h, 1);
    float a = h.object("BallA").transform().position().y, b = h.object("BallB").transform().position().y;
    landed = landed || h.component<engine::Rigidbody2D>("BallA").velocity().y > 0;
    // Heights count only once BallA moves upwards; before that, the starting height of 0 would be
    // the highest. Both balls fall the same distance, so one flag serves for both.
    if (landed) highestA = std::max(highestA, a), highestB = std::max(highestB, b);
  }
  EXPECT_TRUE(landed) << "the ball on the bouncy box never went up";
  // The balls rest with their centres at -2.25, a drop of 2.25. Keeping 0.8 of the speed gives
  // back 0.64 of the height, about 1.44, so BallA should reach roughly -0.8.
  EXPECT_GT(highestA, -1.5f) << "it rose well above the box";
  EXPECT_LT(highestB, -2.1f) << "the plain box keeps what lands on it";
}

// At 0.02 s a step the box moves 1.2 units each time, from 2.4 to 3.6. It overlaps the wall at
// neither place, so checking end positions alone would miss the hit.
TEST(Bodies, AThrownThingStopsAtAThinWallInsteadOfPassingThroughIt) {
  Harness h;
  h.addObjects(R"({"objects": [
    {"name": "Wall", "pos": [3, 0], "BoxCollider2D": {"size": [0.05, 4]}},
    {"name": "Thrown", "Rigidbody2D": {"gravityScale": 0}, "BoxCollider2D": {"size": [0.2, 0.2]}}
  ]})");
  physicsSteps(h, 1);
  // 60 worldUnits a second is three worldUnits a step: without a swept step it would jump the wall.
  h.component<engine::Rigidbody2D>("Thrown").setVelocity({60, 0});
  physicsSteps(h, 10);
  EXPECT_LT(h.object("Thrown").transform().position().x, 3.f);
}

TEST(Bodies, ASettledBodySleepsUntilItIsMovedAndANeighbourMovingLeavesItAsleep) {
  Harness h;
  h.addObjects(R"({"objects": [
    {"name": "Floor", "pos": [0, -1], "BoxCollider2D": {"size": [20, 1]}},
    {"name": "Cup", "pos": [0, -0.25], "Rigidbody2D": {}, "BoxCollider2D": {"size": [0.5, 0.5]}},
    {"name": "Plate", "pos": [4, -0.25], "Rigidbody2D": {}, "BoxCollider2D": {"size": [0.5, 0.5]}}
  ]})");
  // Both boxes start exactly on the floor's top at -0.5, so two seconds is ample time for them to
  // come to rest and fall asleep.
  physicsSteps(h, 100);
  auto& cup = h.component<engine::Rigidbody2D>("Cup");
  auto& plate = h.component<engine::Rigidbody2D>("Plate");
  EXPECT_FALSE(cup.awake());
  EXPECT_FALSE(plate.awake());
  // The new place is in the air and well away from the cup, so the plate wakes without touching
  // its neighbour.
  h.object("Plate").transform().setPosition({5, 1, 0});  // as a drag carries it
  physicsSteps(h, 1);
  EXPECT_TRUE(plate.awake());
  EXPECT_FALSE(cup.awake()) << "nothing touched the cup";
}
