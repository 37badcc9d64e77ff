/*
 * Checks which contact messages the physics system sends, to whom and in what order. Objects carry
 * recorders that write each message to a shared journal, and the tests compare the lines seen by
 * one object with an expected list. Most scenes are built by one helper, with a body carried over
 * a static area, while the rest are written out as JSON. Cases that loop use a fresh world and a
 * cleared journal, so contacts and lines of one case do not leak into the next.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"
#include "tests/engine/physics/PhysicsFixtures.h"

using engine::Json;
using engine::testing::Harness;
using physicstest::journal;
using physicstest::physicsSteps;
using physicstest::seenBy;
using Lines = std::vector<std::string>;

namespace {

// Used where the messages of a step matter but the order in which different objects receive them
// does not.
Lines sorted(Lines l) {
  std::sort(l.begin(), l.end());
  return l;
}

// A floating body whose area the test carries along x, and a static area at the origin.
Json carriedOverArea(bool carriedTrigger, bool areaTrigger, const std::string& areaAction = "") {
  Json area = {{"name", "Area"},
               {"BoxCollider2D", {{"size", {1, 1}}, {"isTrigger", areaTrigger}}},
               {"Recorder", Json::object()}};
  // Without an action the area just records; with one, its Reactor also changes the carried object
  // inside the enter message.
  if (!areaAction.empty()) area["Reactor"] = {{"action", areaAction}};
  // Area is listed first and so is the older of the two, which the expected order of messages in
  // the handler test depends on.
  return {{"objects",
           {area,
            {{"name", "Carried"},
             {"pos", {-3, 0}},
             {"Rigidbody2D", {{"gravityScale", 0}}},
             {"BoxCollider2D", {{"size", {0.5, 0.5}}, {"isTrigger", carriedTrigger}}},
             {"Recorder", Json::object()}}}}};
}

// Moves the carried object by 0.5 before each step, from x = -3 to x = 2.
void carryAcross(Harness& h) {
  auto& t = h.object("Carried").transform();
  // Multiples of 0.5 are exact in a float, so the loop makes ten moves and does include x = 2.
  for (float x = -2.5f; x <= 2.0f; x += 0.5f) {
    // The position is set again before each step, so the path stays the same even when two solid
    // areas push each other apart.
    t.setPosition({x, 0, 0});
    physicsSteps(h, 1);
  }
}

class ContactsTest : public ::testing::Test {
 protected:
  void SetUp() override { journal().clear(); }
  Harness h;
};

struct PairCase {
  bool carriedTrigger, areaTrigger;
  Lines area;  // what the static area sees
};

TEST_F(ContactsTest, CarriedAreaPassingOverAnotherSendsEnterStaysExit) {
  // The areas overlap while the centres are less than 0.5 + 0.25 = 0.75 apart, that is at x =
  // -0.5, 0 and 0.5. This gives one enter and two stays, and the exit comes at x = 1. One trigger
  // in the pair is enough for trigger messages; two solid areas give hit and unhit instead.
  const PairCase cases[] = {
      {true, false, {"Area:enter:Carried", "Area:stay:Carried", "Area:stay:Carried", "Area:exit:Carried"}},
      {true, true, {"Area:enter:Carried", "Area:stay:Carried", "Area:stay:Carried", "Area:exit:Carried"}},
      {false, true, {"Area:enter:Carried", "Area:stay:Carried", "Area:stay:Carried", "Area:exit:Carried"}},
      {false, false, {"Area:hit:Carried", "Area:unhit:Carried"}},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "carried trigger " << c.carriedTrigger << ", area trigger " << c.areaTrigger);
    Harness local;
    journal().clear();
    local.addObjects(carriedOverArea(c.carriedTrigger, c.areaTrigger));
    carryAcross(local);
    EXPECT_EQ(seenBy("Area"), c.area);
    Lines carried;
    // Builds the mirrored line by cutting "Area" (4 letters) off the front and "Carried" (7) off
    // the end, 11 in all. "Area:enter:Carried" leaves ":enter:" and becomes "Carried:enter:Area".
    for (std::string line : c.area) carried.push_back("Carried" + line.substr(4, line.size() - 11) + "Area");
    EXPECT_EQ(seenBy("Carried"), carried);
  }
}

TEST_F(ContactsTest, AreasWithoutADynamicBodyNeverMeet) {
  // All three areas overlap at the origin, so the silence comes from the kinds of body and not
  // from distance.
  h.addObjects(R"({"objects": [
    {"name": "StaticA", "BoxCollider2D": {"size": [2, 2], "isTrigger": true}, "Recorder": {}},
    {"name": "StaticB", "BoxCollider2D": {"size": [2, 2]}, "Recorder": {}},
    {"name": "Kinematic", "Rigidbody2D": {"bodyType": "Kinematic"},
     "BoxCollider2D": {"size": [2, 2], "isTrigger": true}, "Recorder": {}}
  ]})");
  physicsSteps(h, 5);
  EXPECT_EQ(journal(), Lines{});
}

TEST_F(ContactsTest, AChildAreaReportsToItsObjectAndToTheBodysObject) {
  h.addObjects(R"({"objects": [
    {"name": "Area", "BoxCollider2D": {"size": [2, 2], "isTrigger": true}, "Recorder": {}},
    {"name": "Body", "pos": [0.5, 0], "Rigidbody2D": {"gravityScale": 0}, "Recorder": {},
     "children": [{"name": "Hand", "BoxCollider2D": {"size": [0.5, 0.5]}, "Recorder": {}}]}
  ]})");
  physicsSteps(h, 1);
  // Area hears once, about the object that owns the touching area. On the other side both Hand and
  // the parent that holds the body are told.
  EXPECT_EQ(sorted(journal()), (Lines{"Area:enter:Hand", "Body:enter:Area", "Hand:enter:Area"}));
  EXPECT_EQ(h.component<engine::BoxCollider2D>("Hand").attachedBody(),
            h.object("Body").getComponent<engine::Rigidbody2D>());
}

TEST_F(ContactsTest, SwitchingAnAreaOffMidContactSendsOneExit) {
  // Destruction waits for the end of the frame, so the step of that frame still has a stay.
  const std::pair<std::string, Lines> cases[] = {
      {"disable", {"Carried:enter:Area", "Carried:stay:Area", "Carried:exit:Area"}},
      {"deactivate", {"Carried:enter:Area", "Carried:stay:Area", "Carried:exit:Area"}},
      {"destroy", {"Carried:enter:Area", "Carried:stay:Area", "Carried:stay:Area", "Carried:exit:Area"}},
  };
  for (const auto& [how, expected] : cases) {
    SCOPED_TRACE(how);
    Harness local;
    journal().clear();
    local.addObjects(carriedOverArea(true, false));
    local.object("Carried").transform().setPosition({0, 0, 0});
    // Two steps with the areas already overlapping give the enter and the first stay of each
    // expected list.
    physicsSteps(local, 2);
    auto& area = local.component<engine::BoxCollider2D>("Area");
    if (how == "disable") area.setEnabled(false);
    if (how == "deactivate") local.object("Area").setActive(false);
    if (how == "destroy") local.world().destroy(&local.object("Area"));
    // More steps than the exit needs, so a second exit or a late stay would show up in the
    // journal.
    physicsSteps(local, 3);
    EXPECT_EQ(seenBy("Carried"), expected);
    // The contact must also be gone from the system's own records, not just reported as ended.
    EXPECT_EQ(local.world().system<engine::PhysicsSystem>()->contactCount(), 0u);
  }
}

TEST_F(ContactsTest, ADroppedBoxLandsAndRestsOnTheFloor) {
  h.addObjects(R"({"objects": [
    {"name": "Floor", "pos": [0, 0], "BoxCollider2D": {"size": [10, 1]}, "Recorder": {}},
    {"name": "Box", "pos": [0, 3], "Rigidbody2D": {}, "BoxCollider2D": {"size": [1, 1]}, "Recorder": {}}
  ]})");
  // 150 steps are 3 s, while the fall of 2 units takes about 0.64 s; the rest is time to settle.
  physicsSteps(h, 150);
  auto& body = h.component<engine::Rigidbody2D>("Box");
  EXPECT_NEAR(h.object("Box").transform().position().y, 1.0f, 0.03f);
  EXPECT_NEAR(body.velocity().y, 0.0f, 0.05f);
  // The floor's top is at 0.5 and the box is 0.5 from centre to edge, so it rests at y = 1. A
  // single hit on each side shows that the resting contact is not broken and reported again.
  EXPECT_EQ(sorted(journal()), (Lines{"Box:hit:Floor", "Floor:hit:Box"}));
}

TEST_F(ContactsTest, HandlersMayChangePhysicsInsideAMessage) {
  struct Case {
    std::string action;
    Lines carried;
    Lines area;
  };
  // The older area (Area) hears first, so the carried object never hears of a contact
  // that Area's handler ended by destroying or deactivating it.
  const Case cases[] = {
      {"solid",
       {"Carried:enter:Area", "Carried:exit:Area", "Carried:hit:Area"},
       {"Area:enter:Carried", "Area:exit:Carried", "Area:hit:Carried"}},
      {"destroy", {}, {"Area:enter:Carried", "Area:exit:Carried"}},
      {"disable", {"Carried:enter:Area", "Carried:exit:Area"}, {"Area:enter:Carried", "Area:exit:Carried"}},
      {"deactivate", {}, {"Area:enter:Carried", "Area:exit:Carried"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Harness local;
    journal().clear();
    local.addObjects(carriedOverArea(true, false, c.action));
    local.object("Carried").transform().setPosition({0, 0, 0});
    physicsSteps(local, 3);
    EXPECT_EQ(seenBy("Carried"), c.carried);
    EXPECT_EQ(seenBy("Area"), c.area);
    // Changing physics from inside a handler must also leave no error in the harness.
    EXPECT_EQ(local.errors(), Lines{});
  }
}

TEST_F(ContactsTest, RemovingTheBodyLeavesItsAreaAsAStaticArea) {
  h.addObjects(R"({"objects": [
    {"name": "Thing", "pos": [0, 2], "Rigidbody2D": {}, "BoxCollider2D": {"size": [1, 1]}}
  ]})");
  physicsSteps(h, 5);
  EXPECT_LT(h.object("Thing").transform().position().y, 2.0f);
  h.world().destroy(h.object("Thing").getComponent<engine::Rigidbody2D>());
  // Destruction is completed at the end of a frame, so this step lets the body go before the
  // height is taken for comparison.
  physicsSteps(h, 1);
  float y = h.object("Thing").transform().position().y;
  physicsSteps(h, 10);
  EXPECT_EQ(h.object("Thing").transform().position().y, y);
  EXPECT_EQ(h.component<engine::BoxCollider2D>("Thing").attachedBody(), nullptr);
  // Losing the body does not take the area out of the physics world; it stays there with no body
  // attached.
  EXPECT_TRUE(h.component<engine::BoxCollider2D>("Thing").inWorld());
}

}  // namespace
