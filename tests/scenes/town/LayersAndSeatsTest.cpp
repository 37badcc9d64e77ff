// Where the family ends up among the rides, seats and beds of the real places, and in what
// order it is drawn there.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "characters/PlayerSittingController.h"
#include "characters/WendlowCharacters.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Camera.h"
#include "tests/scenes/town/SceneTestSupport.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::testing::Harness;

namespace {

// Place in the drawing order of the canvas: parents before their children, earlier
// siblings before later ones.
int drawIndex(Harness& h, const std::string& path) {
  const GameObject& target = h.object(path);
  // The count runs on from one root to the next, so objects under different roots can be compared.
  // A target the walk does not meet keeps -1, which sorts before everything.
  int next = 0, found = -1;
  // An object takes its number before its children: if a root holds A and B, and A holds A1, they
  // get root 0, A 1, A1 2, B 3. It is a std::function because the lambda has to call itself by
  // name.
  std::function<void(const Transform&)> walk = [&](const Transform& t) {
    if (&t.gameObject() == &target) found = next;
    ++next;
    for (const Transform* c : t.children()) walk(*c);
  };
  for (GameObject* root : h.world().roots()) walk(root->transform());
  return found;
}

// Scales the world position to canvas units and drops the depth. Canvas y grows upwards from the
// middle of the screen.
Vec2 canvasPointOf(Harness& h, const std::string& path) {
  engine::Vec3 p = h.object(path).transform().position();
  return {p.x * engine::kUiUnitsPerWorldUnit, p.y * engine::kUiUnitsPerWorldUnit};
}

// Canvas (0, 0) is the middle of a 1920 by 1080 screen and pixel rows grow downwards, so y is
// subtracted: canvas (300, -190) becomes pixel (1260, 730).
Vec2 pixel(Vec2 canvasPoint) { return {960 + canvasPoint.x, 540 - canvasPoint.y}; }

// The five extra frames let the scene respond to the drop before the caller checks it.
void carryTo(Harness& h, const std::string& who, Vec2 canvasPoint) {
  scenetest::carry(h, who, pixel(canvasPoint));
  h.step(5);
}

}  // namespace

TEST(LayersAndSeats, ARiderIsDrawnInsideItsRideBetweenItsBackAndItsFront) {
  struct Case {
    const char* scene;
    const char* who;
    const char* ride;
  };
  const Case cases[] = {{"10.Beach", "Boy", "Canvas/Areas/Boat1"},
                        {"10.Beach", "Mom", "Canvas/Areas/Boat2"},
                        {"14.Fishing", "Girl", "Canvas/Lake/Boat"},
                        {"14.Fishing", "Boy", "Canvas/Lake/SailBoat"},
                        {"16.Underwater", "Dad", "Canvas/Sea/Submarine"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.who + " on " + c.ride);
    Harness h;
    h.loadScene(c.scene);
    h.step();
    carryTo(h, c.who, canvasPointOf(h, c.ride));
    // Being a child of the ride already puts the body after it in the drawing order; coming before
    // Front also depends on its place among the ride's children. A failed ASSERT leaves the whole
    // test, so the remaining cases are not run.
    ASSERT_EQ(h.object(c.who).transform().parent(), &h.object(c.ride).transform());
    std::string front = std::string(c.ride) + "/Front";
    EXPECT_LT(drawIndex(h, c.ride), drawIndex(h, c.who)) << "over the ride's back";
    EXPECT_LT(drawIndex(h, c.who), drawIndex(h, front)) << "under the ride's front";
  }
}

// A seat that lies later in the room than the sitter would cover it; a prop behind the
// seat never does.
TEST(LayersAndSeats, ASitterIsDrawnOnItsSeatAndOverWhatLiesBehindIt) {
  struct Case {
    const char* scene;
    const char* who;
    const char* seat;
    Vec2 aim;  // from the seat's centre, canvas uiUnits
    const char* behind;
  };
  // The camel is its own `behind`, so that case asks for the sitter to come after the seat itself.
  // The rock lies in Canvas/Room, a different branch from the swing's.
  const Case cases[] = {
      {"10.Beach", "Dad", "Canvas/Areas/CamelCollider", {0, 40}, "Canvas/Areas/CamelCollider"},
      {"5.GardenScene", "Boy", "Canvas/Areas/Swing1/Beach_Swing", {0, -40}, "Canvas/Room/Rock"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.who);
    Harness h;
    h.loadScene(c.scene);
    h.step();
    Vec2 seat = canvasPointOf(h, c.seat);
    carryTo(h, c.who, {seat.x + c.aim.x, seat.y + c.aim.y});
    ASSERT_TRUE(h.component<WendlowCharacters>(c.who).isSitting);
    EXPECT_TRUE(h.object(c.who).transform().isChildOf(h.object(c.seat).transform()));
    EXPECT_GT(drawIndex(h, c.who), drawIndex(h, c.behind));
  }
}

// Mom's body reaches over the blue boat's area while the finger is on the swing: the swing
// is nearest and refuses grown-ups, so she stands.
TEST(LayersAndSeats, ACharacterLetGoOverSeveralSeatsTakesTheOneNearestTheFinger) {
  Harness h;
  h.loadScene("10.Beach");
  h.step();
  Vec2 swing = canvasPointOf(h, "Canvas/Areas/SwingPivot/Beach_Swing");
  // The point is 40 units left of and 20 below the swing's centre. Both bodies are dropped on it,
  // so the Boy taking the swing shows that Mom was within its reach and was refused, not that she
  // missed.
  Vec2 finger{swing.x - 40, swing.y - 20};
  carryTo(h, "Mom", finger);
  auto& mom = h.component<WendlowCharacters>("Mom");
  EXPECT_FALSE(mom.tempBoat) << "not on the boat her elbow touched";
  EXPECT_TRUE(h.component<engine::BoxCollider2D>("Canvas/Areas/Boat2").enabled());

  carryTo(h, "Boy", finger);
  EXPECT_TRUE(h.component<WendlowCharacters>("Boy").isSitting) << "a child takes the swing";
  EXPECT_FALSE(h.component<WendlowCharacters>("Boy").tempBoat);
}

TEST(LayersAndSeats, BedsAndMatsStartFreeAndTheirSleepersLieAlongThem) {
  Harness h;
  h.loadScene("8.EatingRoom");
  h.step();
  for (const char* head : {"Head1", "Head2", "Head3", "Head4", "Head5"})
    EXPECT_FALSE(h.object(std::string("Canvas/Areas/") + head).activeInHierarchy()) << head;
  struct Case {
    const char* who;
    const char* bed;
  };
  // Both sleepers share one room: the Girl is still in her bed when the Boy is laid on his.
  for (const Case& c : {Case{"Girl", "Canvas/Areas/Bed1"}, Case{"Boy", "Canvas/Areas/Ghada1"}}) {
    SCOPED_TRACE(std::string(c.who) + " in " + c.bed);
    carryTo(h, c.who, canvasPointOf(h, c.bed));
    auto& sleeper = h.component<PlayerSittingController>(c.who);
    ASSERT_TRUE(sleeper.isSleeping);
    const Transform& t = h.object(c.who).transform();
    EXPECT_EQ(t.parent(), &h.object(c.bed).transform());
    EXPECT_FLOAT_EQ(t.localRotation(), 90) << "lying along it";
    EXPECT_TRUE(sleeper.eyes->enabled()) << "eyes shut";
    // Lying, the body's width is its height on the screen.
    float halfHeight = t.size().x * std::abs(t.localScale().x) / 2;
    // The canvas bottom is at -540. The scale is taken without its sign because a mirrored body
    // has a negative one, which would turn the half height negative. With a centre at -400 and a
    // half height of 120 the lowest point is -520, which passes.
    EXPECT_GT(canvasPointOf(h, c.who).y - halfHeight, -540) << "all of it on the screen";
  }
}

TEST(LayersAndSeats, ChildrenOnTheChairsUnderTheTableSitOnTheSeat) {
  Harness h;
  h.loadScene("8.EatingRoom");
  h.step();
  struct Case {
    const char* who;
    const char* chair;
  };
  for (const Case& c : {Case{"Boy", "Canvas/Areas/ChairAreaL"}, Case{"Girl", "Canvas/Areas/ChairAreaR"}}) {
    SCOPED_TRACE(c.chair);
    carryTo(h, c.who, canvasPointOf(h, c.chair));
    ASSERT_NE(h.component<PlayerSittingController>(c.who).tempChair.get(), nullptr);
    // Measuring 1.5 s after the drop also catches a child that sits down correctly and then sinks
    // or drifts off.
    h.advance(1.5f);
    EXPECT_NEAR(canvasPointOf(h, c.who).y, canvasPointOf(h, c.chair).y + 54, 2) << "on the seat, under the table top";
  }
}

TEST(LayersAndSeats, OnTheDressingUpSwingACharacterStaysOnTheSeat) {
  for (const char* who : {"Boy", "Mom"}) {
    SCOPED_TRACE(who);
    Harness h;
    h.loadScene("DressUpCorner");
    h.step();
    // A fixed canvas point rather than the swing's own position. The seated centre is expected 50
    // above it, at -140 give or take 2. Mom is accepted here, although the swing on the beach
    // turns her away.
    carryTo(h, who, {300, -190});
    ASSERT_TRUE(h.component<WendlowCharacters>(who).isSitting);
    EXPECT_EQ(h.object(who).transform().parent(), &h.object("Canvas/Areas/Swing2").transform());
    Vec2 seated = canvasPointOf(h, who);
    EXPECT_NEAR(seated.y, -190 + 50, 2) << "on the seat hanging from the bar, not up on the bar";
    h.advance(1.5f);
    Vec2 later = canvasPointOf(h, who);
    EXPECT_NEAR(later.x, seated.x, 1);
    EXPECT_NEAR(later.y, seated.y, 1) << "nothing pushes the sitter off";
  }
}

TEST(LayersAndSeats, ACharacterCarriedBackOverThePanelLandsInView) {
  Harness h;
  h.loadScene("3.WashRoom");
  h.step();
  // The Boy is first put down in the room, so that each drop on the panel in the loop is a return
  // to it.
  carryTo(h, "Boy", {0, -300});
  Vec2 panel = canvasPointOf(h, "Canvas/Panel");
  for (float x : {300.f, 550.f, -550.f}) {
    SCOPED_TRACE(x);
    carryTo(h, "Boy", {panel.x + x, panel.y});
    ASSERT_TRUE(h.component<WendlowCharacters>("Boy").inPanel);
    float at = canvasPointOf(h, "Boy").x - panel.x;
    float half = h.object("Boy").transform().size().x / 2;
    // The window reaches 685 units to either side of the panel's centre, with 1 allowed for
    // rounding. The body's edge counts, not its centre: at 550 with a half width of 150 it would
    // reach 700 and fail.
    EXPECT_LE(std::abs(at) + half, 685 + 1) << "inside the panel's window";
    carryTo(h, "Boy", {0, -300});
  }
}
