// A remembered place puts its bodies back as they were left: the physics world hears of
// what the snapshot restores, so a body made kinematic or taken out of the simulation stays
// so, and one that falls still falls.
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"
#include "shell/SceneSnapshot.h"

using engine::testing::Harness;

namespace {

constexpr const char* kShelf = R"({"objects": [
  {"name": "Held", "Rigidbody2D": {}, "BoxCollider2D": {}},
  {"name": "Parked", "pos": [3, 0], "Rigidbody2D": {}, "BoxCollider2D": {}},
  {"name": "Loose", "pos": [6, 0], "Rigidbody2D": {}, "BoxCollider2D": {}}
]})";

float heightOf(Harness& h, const char* name) { return h.object(name).transform().position().y; }

TEST(SceneSnapshot, RestoredBodiesKeepTheirTypeAndSimulationAndALooseOneStillFalls) {
  engine::Json left;
  {
    Harness before;
    before.addObjects(kShelf);
    before.step();
    before.component<engine::Rigidbody2D>("Held").setBodyType(engine::BodyType2D::Kinematic);
    before.component<engine::Rigidbody2D>("Held").setVelocity({0, 0});
    before.component<engine::Rigidbody2D>("Parked").setSimulated(false);
    before.step();
    left = takeSnapshot(before.world());
  }
  Harness h;
  h.addObjects(kShelf);
  // The bodies are live in the physics world before the remembered place comes back.
  h.advance(0.1f);
  ASSERT_TRUE(h.component<engine::BoxCollider2D>("Parked").inWorld());
  ASSERT_EQ(restoreSnapshot(h.world(), left), 3);
  const float held = heightOf(h, "Held"), parked = heightOf(h, "Parked"), loose = heightOf(h, "Loose");
  h.advance(1);
  EXPECT_EQ(h.component<engine::Rigidbody2D>("Held").bodyType(), engine::BodyType2D::Kinematic);
  EXPECT_FLOAT_EQ(heightOf(h, "Held"), held) << "a kinematic body moves only when told";
  EXPECT_FLOAT_EQ(heightOf(h, "Parked"), parked) << "a body out of the simulation stays put";
  EXPECT_FALSE(h.component<engine::BoxCollider2D>("Parked").inWorld());
  EXPECT_LT(heightOf(h, "Loose"), loose - 1) << "a dynamic body still falls";
}

}  // namespace
