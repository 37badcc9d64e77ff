#include <gtest/gtest.h>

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
  physicsSteps(h, 50);
  EXPECT_NEAR(h.component<engine::Rigidbody2D>("Falling").velocity().y, -9.81f, 0.05f);
  EXPECT_NEAR(h.object("Falling").transform().position().y, -0.5f * 9.81f, 0.15f);
  EXPECT_EQ(h.object("Floating").transform().position().y, 0.0f);
  EXPECT_EQ(h.object("Frozen").transform().position().y, 0.0f);
  EXPECT_FALSE(h.component<engine::BoxCollider2D>("Frozen").inWorld());

  auto& falling = h.component<engine::Rigidbody2D>("Falling");
  falling.setGravityScale(0);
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
  EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-4f);
  EXPECT_NEAR(rb.velocity().y, -0.5f, 1e-4f);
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
  h.object("Item").transform().setPosition({5, 5, 0});
  h.object("Item").transform().setRotation(90);
  physicsSteps(h, 1);
  EXPECT_EQ(engine::Physics2D::overlapPoint({5, 7.9f}), &h.component<engine::BoxCollider2D>("Tip"));
  EXPECT_EQ(engine::Physics2D::overlapPoint({5, 8.1f}), nullptr);
  EXPECT_EQ(engine::Physics2D::overlapPoint({5.4f, 5}), &h.component<engine::BoxCollider2D>("Item"));
}

}  // namespace
