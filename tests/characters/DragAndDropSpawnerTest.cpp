/*
 * Checks the copies that spawners make: how many there are, where they stand, at what scale, and
 * that they are solid even when the original is a trigger. The tests load the tree scene, call a
 * GeneratePrefab or itemspawner function directly without using the finger, and look at the result
 * in the Items container or in tempObject. Expected places are worked out from the Top or Hand
 * transform in world units.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "characters/GeneratePrefab.h"
#include "characters/ItemSpawner.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "tests/characters/DragAndDropFixture.h"

using dragtest::DragFixture;
using dragtest::item;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// A coconut tree whose spawner drops copies of a loose coconut from its top.
const std::string kTree = item("Coconut", 800, 300, R"("BoxCollider2D": {"size": [80, 80], "isTrigger": true})") + R"(,
  {"name": "Hand", "pos": [-500, -100], "size": [60, 60]},
  {"name": "Toy", "active": false, "pos": [0, 0], "size": [100, 100], "scale": [2, 2, 1], "Image": {"sprite": "char_face_boy"},
   "Rigidbody2D": {"gravityScale": 0}, "BoxCollider2D": {"size": [100, 100], "isTrigger": true}},
  {"name": "Tree", "pos": [500, 0], "size": [200, 400], "AudioSource": {"clip": "coconut_fall", "playOnAwake": false},
   "GeneratePrefab": {"prefabToGenerate": "Canvas/Coconut", "posWhereToGenerate": "Canvas/Tree/Top"},
   "children": [{"name": "Top", "pos": [0, 150]}]})";

// The Items container starts empty in the fixture's scene, so its children are the copies. They
// come in child order, with the newest expected last.
std::vector<GameObject*> itemsIn(const DragFixture& f) {
  std::vector<GameObject*> out;
  for (engine::Transform* t : f.h.object("Items").transform().children()) out.push_back(&t->gameObject());
  return out;
}

// Compares x and y only; a difference in z goes unnoticed.
void expectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(DragAndDropSpawner, ATreeDropsAtMostFiveCoconutsEachWithItsFallSound) {
  DragFixture f(kTree);
  auto& tree = f.h.component<GeneratePrefab>("Tree");
  // Two calls more than the limit: the sixth and seventh must add no copy, no count and no sound.
  for (int i = 0; i < 7; ++i) tree.coconutGenerate();
  std::vector<GameObject*> coconuts = itemsIn(f);
  ASSERT_EQ(coconuts.size(), 5u);
  EXPECT_EQ(tree.count, 5);
  for (GameObject* c : coconuts) {
    EXPECT_FALSE(c->getComponent<engine::BoxCollider2D>()->isTrigger());
    // A coconut from the top keeps full scale, unlike the half-size copy that generate makes.
    EXPECT_EQ(c->transform().localScale(), Vec3::one());
    expectNear(c->transform().position(), f.h.object("Top").transform().position());
  }
  EXPECT_EQ(tree.tempObject.get(), coconuts.back());

  // The fall sound comes about a second after the drop: none after 0.9 s, all five after 0.9 + 0.2
  // = 1.1 s.
  f.h.advance(0.9f);
  EXPECT_EQ(f.plays("coconut_fall"), 0);
  f.h.advance(0.2f);
  EXPECT_EQ(f.plays("coconut_fall"), 5);
}

TEST(DragAndDropSpawner, GenerateMakesAHalfSizeSolidCopyBesideTheSpawnPoint) {
  DragFixture f(kTree);
  auto& tree = f.h.component<GeneratePrefab>("Tree");
  tree.generate();
  GameObject* copy = tree.tempObject.get();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().parent(), &f.h.object("Items").transform());
  // The z scale is 0 as well, not 0.5 or 1.
  EXPECT_EQ(copy->transform().localScale(), (Vec3{0.5f, 0.5f, 0}));
  EXPECT_FALSE(copy->getComponent<engine::BoxCollider2D>()->isTrigger());
  // The offset is given in Top's own space. Top stands at canvas (500 + 0, 0 + 150), so the copy
  // belongs at (800, 150).
  Vec2 beside = f.h.object("Top").transform().transformPoint({300, 0});
  expectNear(copy->transform().position(), {beside.x, beside.y, 0});
  EXPECT_TRUE(copy->activeInHierarchy()) << "the copy shows at once";
}

// Where the copy would appear stand a neighbour (whose box lets loose things through, as a
// character's does) and a seat: the copy goes to the nearest place clear of both.
TEST(DragAndDropSpawner, ACopyThatWouldAppearInsideANeighbourOrOverASeatMovesClearOfThem) {
  // Unmoved, the copy would stand at (800, 150), the middle of the neighbour's top half, whose box
  // covers x 725 to 875. The seat covers 590 to 710. The gap between them is 15 wide and the copy
  // 40, so it cannot fit there.
  DragFixture f(kTree + R"(,
    {"name": "Neighbour", "pos": [800, 150], "size": [150, 250],
     "Rigidbody2D": {"gravityScale": 0}, "BoxCollider2D": {"size": [150, 250], "passesLooseThings": true}},
    {"name": "Seat", "tag": "Chair", "pos": [650, 150], "size": [120, 120],
     "BoxCollider2D": {"size": [120, 120], "isTrigger": true}})");
  f.h.step();
  auto& tree = f.h.component<GeneratePrefab>("Tree");
  tree.generate();
  GameObject& copy = *tree.tempObject;
  float x = copy.transform().position().x * engine::kUiUnitsPerWorldUnit;
  float half = 80 * 0.5f / 2;  // the coconut's box
  // With a half width of 20, x must be at most 570 or at least 895.
  EXPECT_TRUE(x + half <= 650 - 60 || x - half >= 875) << "the copy stands at x " << x;
  EXPECT_LT(std::abs(x - 800), 400) << "still near where it was made";
}

TEST(DragAndDropSpawner, AHeldItemComesBackActiveBesideTheHandAtItsOldScale) {
  DragFixture f(kTree);
  // The toy is inactive and scaled by 2. The copy must take neither over: it is active and has the
  // scale passed in.
  GameObject& copy = itemspawner::besideHand(f.h.object("Toy"), f.h.object("Hand").transform(), {0.7f, 0.7f, 1});
  EXPECT_TRUE(copy.activeInHierarchy());
  EXPECT_EQ(copy.transform().parent(), &f.h.object("Items").transform());
  EXPECT_EQ(copy.transform().localScale(), (Vec3{0.7f, 0.7f, 1}));
  EXPECT_FALSE(copy.getComponent<engine::BoxCollider2D>()->isTrigger());
  Vec2 beside = f.h.object("Hand").transform().transformPoint({-272, 419.3f});
  expectNear(copy.transform().position(), {beside.x, beside.y, 0});
  EXPECT_EQ(copy.transform().lossyScale().x, f.h.object("Items").transform().lossyScale().x * 0.7f)
      << "drawn at its old scale";
  // Giving the original its sprite's native size and comparing shows that the copy was sized that
  // way too, instead of keeping the 100 by 100 of the scene entry.
  auto& original = f.h.component<engine::Image>("Toy");
  original.setNativeSize();
  EXPECT_EQ(copy.transform().size(), f.h.object("Toy").transform().size());
}

}  // namespace
