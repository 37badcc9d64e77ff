/*
 * Checks ray casts and point overlaps against a small scene laid out along the x axis. The scene
 * mixes solid, trigger, inactive and coinciding areas so that filtering, ordering and distances
 * can be seen in one list of names. No test here runs a physics step: queries have to reflect the
 * scene as it stands when they are called.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/testing/Harness.h"

using engine::Physics2D;
using engine::testing::Harness;

namespace {

// Keeps the order of the hits, so comparing the names also checks the sorting.
std::vector<std::string> names(const std::vector<engine::RaycastHit2D>& hits) {
  std::vector<std::string> out;
  for (auto& hit : hits) out.push_back(hit.collider->gameObject().name);
  return out;
}

class QueriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.addObjects(R"({"objects": [
      {"name": "Inside", "BoxCollider2D": {"size": [2, 2]}},
      {"name": "Far", "pos": [6, 0], "BoxCollider2D": {"size": [1, 1]}},
      {"name": "Near", "pos": [3, 0], "BoxCollider2D": {"size": [1, 1], "isTrigger": true}},
      {"name": "Twin", "BoxCollider2D": {"size": [2, 2]}},
      {"name": "Behind", "pos": [-4, 0], "BoxCollider2D": {"size": [1, 1]}},
      {"name": "Off", "pos": [4, 0], "active": false, "BoxCollider2D": {"size": [1, 1]}},
      {"name": "Above", "pos": [4.5, 1], "BoxCollider2D": {"size": [1, 1]}}
    ]})");
  }
  Harness h;
};

TEST_F(QueriesTest, RayCastFindsEveryAreaNearestFirstWithStartInsideAtZero) {
  auto hits = Physics2D::raycastAll({0, 0}, {2, 0}, 10);
  // Inside and Twin both contain the start and tie at distance 0, where they come in creation
  // order. Behind lies the other way, Off is inactive, and Above begins at y = 0.5, over the ray.
  EXPECT_EQ(names(hits), (std::vector<std::string>{"Inside", "Twin", "Near", "Far"}));
  EXPECT_EQ(hits[0].distance, 0.0f);
  // Near's left edge is at 3 - 0.5 = 2.5. The direction has length 2, yet distances are in world
  // units, so it does not scale them.
  EXPECT_NEAR(hits[2].distance, 2.5f, 1e-5f);
  EXPECT_NEAR(hits[2].point.x, 2.5f, 1e-5f);
  EXPECT_NEAR(hits[3].distance, 5.5f, 1e-5f);
  // Far begins at 5.5, beyond a reach of 4.
  EXPECT_EQ(names(Physics2D::raycastAll({0, 0}, {1, 0}, 4)), (std::vector<std::string>{"Inside", "Twin", "Near"}));
  // A direction of zero length finds nothing.
  EXPECT_EQ(names(Physics2D::raycastAll({-10, 0}, {0, 0}, 5)), std::vector<std::string>{});
}

TEST_F(QueriesTest, QueriesSeeChangesMadeByCodeAtOnce) {
  h.object("Far").transform().setPosition({8, 0, 0});
  h.component<engine::BoxCollider2D>("Twin").setEnabled(false);
  h.object("Off").setActive(true);
  auto hits = Physics2D::raycastAll({0, 0}, {1, 0}, 10);
  // Off now counts and is met at 4 - 0.5 = 3.5, between Near at 2.5 and Far at 8 - 0.5 = 7.5. Twin
  // drops out.
  EXPECT_EQ(names(hits), (std::vector<std::string>{"Inside", "Near", "Off", "Far"}));
  EXPECT_NEAR(hits.back().distance, 7.5f, 1e-5f);
}

TEST_F(QueriesTest, PointOverlapsFollowRotationScaleAndOffset) {
  h.addObjects(R"({"objects": [
    {"name": "Parent", "pos": [10, 0], "scale": [2, 2], "rot": 45,
     "children": [{"name": "Child", "BoxCollider2D": {"size": [1, 1], "offset": [0.5, 0]}}]}
  ]})");
  auto* child = &h.component<engine::BoxCollider2D>("Child");
  // The child box spans 0..2 along the parent's rotated x axis and -1..1 across it.
  auto along = [](float d, float across) {
    float c = std::cos(engine::degToRad(45)), s = std::sin(engine::degToRad(45));
    return engine::Vec2{10 + d * c - across * s, d * s + across * c};
  };
  EXPECT_EQ(Physics2D::overlapPoint(along(1.9f, 0.9f)), child);
  EXPECT_EQ(Physics2D::overlapPoint(along(2.1f, 0)), nullptr);
  EXPECT_EQ(Physics2D::overlapPoint(along(-0.1f, 0)), nullptr);
  EXPECT_EQ(Physics2D::overlapPoint(along(1, 1.1f)), nullptr);
  // The point lies in both 2 x 2 boxes at the origin, and both are returned, in creation order.
  auto all = Physics2D::overlapPointAll({0.5f, 0.5f});
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->gameObject().name, "Inside");
  EXPECT_EQ(all[1]->gameObject().name, "Twin");
}

}  // namespace
