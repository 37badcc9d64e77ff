/*
 * Checks WendlowCharacters together with DragController: sitting, sleeping, showering, riding
 * boats and rafts, and holding items. Each scene is built here from JSON, with free objects under
 * Canvas/Items, and driven frame by frame, because several tests depend on whether something
 * happens on the press, in the first carry frame or on the drop. A character that takes a place
 * becomes its child and the place's collider goes off; leaving has to undo that. The last test
 * runs the content checker on a scene folder written to disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "characters/DragController.h"
#include "characters/WendlowCharacters.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Json.h"
#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/ContentChecker.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Camera.h"
#include "tests/characters/CharacterKindsFixture.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::testing::Harness;

namespace {

using engine::Json;
using kindtest::area;
using kindtest::point;
using kindtest::px;

// A camera, a drag controller and a canvas whose item container holds `items`.
Json scene(Json items) {
  // Objects that belong to no seat live under Items, which the drag controller is given as
  // ItemParent. Its scene key is DragAndDropPelmo, while the tests fetch it as DragController.
  return {{"objects",
           {{{"name", "Main Camera"}, {"tag", "MainCamera"}, {"Camera", Json::object()}},
            {{"name", "DragAndDrop"},
             {"DragAndDropPelmo", {{"ItemParent", "Canvas/Items"}, {"dropSound", "."}}},
             {"AudioSource", {{"clip", "drop"}, {"playOnAwake", false}}}},
            {{"name", "Canvas"},
             {"Canvas", {{"renderMode", "ScreenSpaceCamera"}}},
             {"children", {{{"name", "Items"}, {"children", std::move(items)}}}}}}}};
}

// A character standing free in the scene (out of the panel, solid, floating until carried);
// `fields` are added to its WendlowCharacters entry.
Json character(const std::string& name, const std::string& tag, Vec2 at, const Json& fields = Json::object()) {
  Json c = {{"template", "WendlowCharacter"},
            {"name", name},
            {"tag", tag},
            {"pos", point(at)},
            {"WendlowCharacters", {{"inPanel", false}}},
            {"BoxCollider2D", {{"isTrigger", false}}},
            {"set", {{"FaceArea", {{"BoxCollider2D", {{"isTrigger", false}}}}}}}};
  // Merged inside the entry rather than over the whole object, so inPanel stays false unless
  // `fields` sets it.
  c["WendlowCharacters"].update(fields);
  return c;
}

Json item(const std::string& name, const std::string& sprite, Vec2 at, float scale) {
  return {{"template", "WashItem"},
          {"name", name},
          {"pos", point(at)},
          {"scale", {scale, scale, 1}},
          {"Image", {{"sprite", sprite}}}};
}

// Child and parent values differ in every position and in scale, so a test can tell which half of
// the record was used.
const Json kSeatRecord = {{"BoatController",
                           {{"childPosition", {10, 20}},
                            {"childScale", {0.7, 0.7, 1}},
                            {"parentPosition", {5, 6}},
                            {"parentScale", {0.8, 0.8, 1}}}}};

const Json kFalls = {{"Rigidbody2D", {{"gravityScale", 1}}}};

void build(Harness& h, const Json& json) { h.addObjects(json); }

WendlowCharacters& hero(Harness& h, const std::string& name) { return h.component<WendlowCharacters>(name); }
engine::BoxCollider2D& box(Harness& h, const std::string& name) { return h.component<engine::BoxCollider2D>(name); }
DragController& drag(Harness& h) { return h.component<DragController>("DragAndDrop"); }

// Press at `from`, carry to `to` and let go; the world runs a few frames after the drop.
void carry(Harness& h, Vec2 from, Vec2 to) {
  // The thing to carry must lie under `from`. Two frames at the target with the finger still down
  // give overlaps there time to be noticed before the drop.
  h.press(px(from.x, from.y));
  h.move(px((from.x + to.x) / 2, (from.y + to.y) / 2));
  h.move(px(to.x, to.y));
  h.step(2);
  h.release();
  h.step(3);
}

// Ignores z, and the half-unit tolerance is meant for local canvas coordinates, not for world
// positions.
bool nearXY(Vec3 a, Vec3 b) { return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f; }

}  // namespace

TEST(WendlowCharacters, ASecondCharacterDroppedOnAnOccupiedChairDoesNotSit) {
  Harness h;
  build(h, scene({area("Chair", "Chair", {0, -200}, {220, 120}), character("Boy", "Boy", {-500, 0}),
                  character("Girl", "Girl", {500, 0})}));
  h.step();
  carry(h, {-500, 0}, {0, -200});
  ASSERT_TRUE(hero(h, "Boy").isSitting);
  EXPECT_FALSE(box(h, "Chair").enabled()) << "the chair's trigger goes off under the sitter";
  EXPECT_EQ(hero(h, "Boy").tempChair.get(), &h.object("Chair"));
  EXPECT_EQ(h.object("Boy").transform().parent(), &h.object("Chair").transform()) << "drawn on its seat";
  EXPECT_TRUE(nearXY(h.object("Boy").transform().localPosition(), {0, 50, 0}));
  EXPECT_EQ(hero(h, "Boy").pant->sprite.name, "char_legs_blue_sit");

  // The chair's collider is off now, so the girl finds nothing to sit on. The 20 extra frames rule
  // out that she sits down late.
  carry(h, {500, 0}, {0, -200});
  h.step(20);
  EXPECT_FALSE(hero(h, "Girl").isSitting);
}

TEST(WendlowCharacters, DraggingASeatedCharacterAwayFreesTheChairInTheFirstCarryFrame) {
  Harness h;
  build(h, scene({area("Chair", "Chair", {0, -200}, {220, 120}), character("Boy", "Boy", {-500, 0})}));
  h.step();
  carry(h, {-500, 0}, {0, -200});
  ASSERT_TRUE(hero(h, "Boy").isSitting);

  // The sitter is 50 units above the chair's -200, so the press at y -150 hits the boy.
  h.press(px(0, -150));  // the pick frame
  ASSERT_EQ(drag(h).draggedObject(), &h.object("Boy"));
  // Being picked up does not yet give up the seat; that takes a frame of actual carrying.
  EXPECT_FALSE(box(h, "Chair").enabled());
  h.step();  // the first carry frame
  EXPECT_TRUE(box(h, "Chair").enabled());
  EXPECT_FALSE(hero(h, "Boy").isSitting);
  EXPECT_FALSE(hero(h, "Boy").tempChair);
  EXPECT_EQ(hero(h, "Boy").pant->sprite.name, "char_legs_blue");
  h.release();
}

TEST(WendlowCharacters, ACharacterCarriedAcrossTheBedSleepsAtOnceAndWakesOnlyWhenCarriedOutAndDropped) {
  Harness h;
  Json bed = area("Bed", "Bed", {400, 0}, {420, 200},
                  {{"children", {{{"name", "BedPos"}, {"pos", {130, 20}}, {"rot", 90}, {"scale", {0.9, 0.9, 1}}}}}});
  // BedPos supplies the sleeper's whole pose: place, rotation and scale. All three differ from the
  // defaults, so the checks below show that each was taken over.
  build(h, scene({bed, character("Boy", "Boy", {-400, 0}, {{"myBedPosition2", "Canvas/Items/Bed/BedPos"}})}));
  h.step();
  WendlowCharacters& boy = hero(h, "Boy");
  GameObject& go = h.object("Boy");

  h.press(px(-400, 0));
  // The bed's left edge is at 400 - 210 = 190, so the boy is only 40 units inside when he falls
  // asleep.
  h.move(px(230, 0));
  h.step(2);
  ASSERT_TRUE(boy.isSleeping) << "asleep before the finger lifts";
  EXPECT_FALSE(drag(h).draggedObject());
  EXPECT_EQ(go.transform().parent(), &h.object("Bed").transform());
  EXPECT_TRUE(nearXY(go.transform().localPosition(), {130, 20, 0}));
  EXPECT_FLOAT_EQ(go.transform().localRotation(), 90);
  EXPECT_FLOAT_EQ(go.transform().localScale().x, 0.9f);
  EXPECT_FALSE(box(h, "Bed").enabled());
  // The carry has already ended, so the finger moving on and lifting must not disturb the sleeper.
  h.move(px(230, -300));
  h.release();

  for (int frame = 0; frame < 180; ++frame) {  // three seconds: no blink while asleep
    h.step();
    ASSERT_TRUE(boy.eyes->enabled()) << "frame " << frame;
  }

  // The press needs the sleeper's canvas point, so the world position is scaled back. With the bed
  // at x 400 and BedPos at (130, 20) that is (530, 20).
  Vec3 lying = go.transform().position();
  Vec2 canvas = {lying.x * engine::kUiUnitsPerWorldUnit, lying.y * engine::kUiUnitsPerWorldUnit};
  h.press(px(canvas.x, canvas.y));
  h.move(px(-400, 0));
  h.step();
  EXPECT_TRUE(boy.isSleeping) << "carried out but not yet dropped";
  h.release();
  h.step();
  EXPECT_FALSE(boy.isSleeping);
  EXPECT_TRUE(box(h, "Bed").enabled());
  EXPECT_FALSE(boy.eyes->enabled());
  bool blinked = false;
  // The eyes are read before each step, and the loop stops at the first blink. At 60 frames a
  // second, 70 frames allow a little over a second for it.
  for (int frame = 0; frame < 70 && !blinked; ++frame, h.step()) blinked = boy.eyes->enabled();
  EXPECT_TRUE(blinked) << "blinking restarts on waking";
}

TEST(WendlowCharacters, ACharacterFallingIntoTheShowerEndsAnotherCarry) {
  Harness h;
  Json shower = area("ShowerCollider", "Finish", {0, -380}, {320, 160},
                     {{"children", {{{"name", "ShowerPos"}, {"pos", {0, 10}}}}}});
  Json girl = character("Girl", "Girl", {0, -60});
  girl.update(kFalls);
  build(h, scene({shower, girl, item("Soap", "wash_soap", {-900, 200}, 1)}));
  h.press(px(-900, 200));
  h.move(px(-890, 200));
  ASSERT_EQ(drag(h).draggedObject(), &h.object("Soap"));
  // The finger keeps sliding on, so the soap left behind is not picked again.
  float x = -890;
  // The slide is capped at 40 frames: -890 + 40 * 45 = 910, which with the extra 40 below is still
  // on the canvas, whose edge is at 960.
  for (int frame = 0; frame < 40 && drag(h).draggedObject(); ++frame) h.move(px(x += 45, 200));
  EXPECT_FALSE(drag(h).draggedObject()) << "the fall into the shower took the soap out of the hand";
  float soapX = h.object("Soap").transform().position().x;
  h.move(px(x + 40, 200));
  EXPECT_FLOAT_EQ(h.object("Soap").transform().position().x, soapX) << "the soap no longer follows the finger";
  h.step(2);
  EXPECT_FALSE(box(h, "Soap").isTrigger()) << "let go in mid-air, it must land on the floor, not fall through it";
  GameObject& go = h.object("Girl");
  // She hangs on the ShowerPos child at its origin, not on the collider object itself.
  EXPECT_EQ(go.transform().parent(), &h.object("ShowerPos").transform());
  EXPECT_TRUE(nearXY(go.transform().localPosition(), {0, 0, 0}));
  EXPECT_FALSE(box(h, "ShowerCollider").enabled());
  h.release();
  h.step();

  // ShowerPos is 10 units above the shower's -380, so she is picked up at y -370.
  carry(h, {0, -370}, {-500, 200});
  EXPECT_TRUE(box(h, "ShowerCollider").enabled()) << "the empty shower takes the next one";
}

TEST(WendlowCharacters, TheSwingTakesOnlyChildren) {
  struct Case {
    const char* name;
    const char* tag;
    bool sits;
  };
  // adultBoy has the same tag as Boy but is refused, so the tag alone does not make a child; the
  // object's name counts too.
  const Case cases[] = {{"Boy", "Boy", true},
                        {"Girl", "Girl", true},
                        {"Dad", "Male", false},
                        {"Mom", "Female", false},
                        {"adultBoy", "Boy", false}};
  for (const Case& c : cases) {
    Harness h;
    build(h, scene({area("Beach_Swing", "Chair", {0, 0}, {240, 240}), character(c.name, c.tag, {0, 0})}));
    // The characters start on top of the swing and sit down without being carried there.
    h.step(5);
    WendlowCharacters& who = hero(h, c.name);
    EXPECT_EQ(who.isSitting, c.sits) << c.name;
    EXPECT_EQ(box(h, "Beach_Swing").enabled(), !c.sits) << c.name;
    if (!c.sits) continue;
    EXPECT_EQ(who.transform().parent(), &h.object("Beach_Swing").transform()) << c.name;
    EXPECT_TRUE(nearXY(who.transform().localPosition(), {-40, -110, 0})) << c.name;
  }
}

TEST(WendlowCharacters, SpecialSeatsPlaceTheSitterAsTheirDataSays) {
  struct Case {
    const char* what;
    Json area;
    const char* tag;
    Vec3 position;
    float scale;
  };
  // With a seat record, Boy and Girl take the child values and Male and Female the parent ones. A
  // beach chair without a record falls back to 200 units above its own origin and leaves the scale
  // at 1.
  const Case cases[] = {
      {"beach chair with a seat record, child",
       area("Beach_Chair1", "Chair", {0, 0}, {240, 240}, kSeatRecord),
       "Boy",
       {10, 20, 0},
       0.7f},
      {"beach chair with a seat record, adult",
       area("Beach_Chair2", "Chair", {0, 0}, {240, 240}, kSeatRecord),
       "Female",
       {5, 6, 0},
       0.8f},
      {"beach chair without one", area("Beach_Chair2", "Chair", {0, 0}, {240, 240}), "Boy", {0, 200, 0}, 1},
      {"boat, child", area("Boat", "Boat", {0, 0}, {240, 240}, kSeatRecord), "Girl", {10, 20, 0}, 0.7f},
      {"boat, adult", area("Boat", "Boat", {0, 0}, {240, 240}, kSeatRecord), "Male", {5, 6, 0}, 0.8f},
  };
  for (const Case& c : cases) {
    Harness h;
    build(h, scene({c.area, character("Who", c.tag, {0, 0})}));
    h.step(5);
    GameObject& who = h.object("Who");
    // Whatever the character now hangs on is taken as its place; a name of Items would mean that
    // it never left the container.
    GameObject& place = who.transform().parent()->gameObject();
    EXPECT_NE(place.name, "Items") << c.what;
    EXPECT_TRUE(nearXY(who.transform().localPosition(), c.position)) << c.what;
    EXPECT_FLOAT_EQ(who.transform().localScale().x, c.scale) << c.what;
    EXPECT_FALSE(place.getComponent<engine::BoxCollider2D>()->enabled()) << c.what;
  }
}

TEST(WendlowCharacters, LeavingABoatSwitchesItBackOnAndTheCamelCalls) {
  Harness h;
  // Dad starts on the boat and boards without a carry. The camel's sound has playOnAwake off, so
  // it is heard only when something plays it.
  build(h, scene({area("Boat", "Boat", {300, 0}, {240, 240}, {{"BoatController", Json::object()}}),
                  area("CamelCollider", "Chair", {-300, -200}, {240, 120},
                       {{"AudioSource", {{"clip", "horse"}, {"playOnAwake", false}}}}),
                  character("Dad", "Male", {300, 0}), character("Boy", "Boy", {-600, 200})}));
  h.step(3);
  ASSERT_EQ(h.object("Dad").transform().parent(), &h.object("Boat").transform());
  // Index 0 makes him the first of the boat's children, so he is drawn before the others.
  EXPECT_EQ(h.object("Dad").transform().siblingIndex(), 0);
  EXPECT_EQ(hero(h, "Dad").tempBoat.get(), &h.object("Boat"));
  EXPECT_TRUE(h.object("Dad").getComponent<engine::Rigidbody2D>()->isKinematic()) << "it rides the boat";
  carry(h, {300, 0}, {-700, 300});
  EXPECT_TRUE(box(h, "Boat").enabled());
  EXPECT_FALSE(hero(h, "Dad").tempBoat);
  EXPECT_FALSE(h.object("Dad").getComponent<engine::Rigidbody2D>()->isKinematic()) << "off the boat it falls again";

  carry(h, {-600, 200}, {-300, -200});
  EXPECT_TRUE(hero(h, "Boy").isSitting);
  // The list holds clips that were played, so the call is found even if it has already ended.
  auto clips = h.world().system<engine::AudioSystem>()->playedClips();
  EXPECT_NE(std::find(clips.begin(), clips.end(), "horse"), clips.end());
}

TEST(WendlowCharacters, ACharacterLandingOnAWaterItemRidesIt) {
  Harness h;
  Json raft = {{"name", "Raft"},
               {"tag", "WaterItems"},
               {"pos", {0, -300}},
               {"size", {400, 60}},
               {"BoxCollider2D", {{"size", {400, 60}}}}};
  Json boy = character("Boy", "Boy", {0, 0});
  boy.update(kFalls);
  build(h, scene({raft, boy}));
  // The boy has gravity here and needs the second to fall from y 0 to the raft's top edge at -270.
  h.advance(1);
  EXPECT_EQ(h.object("Boy").transform().parent(), &h.object("Raft").transform());
}

TEST(WendlowCharacters, ASecondItemPutsTheFirstBackBesideTheHandAtItsEarlierScale) {
  Harness h;
  // The two items have different scales, so the 0.8 checked at the end can only be the soap's own.
  build(h, scene({character("Boy", "Boy", {0, 0}), item("Soap", "wash_soap", {-500, 0}, 0.8f),
                  item("Sponge", "wash_sponge", {-500, -250}, 1.2f)}));
  h.step();
  WendlowCharacters& boy = hero(h, "Boy");

  carry(h, {-500, 0}, {0, 0});
  ASSERT_TRUE(boy.itemPicker->enabled());
  EXPECT_EQ(boy.itemPicker->sprite.name, "wash_soap");
  EXPECT_FALSE(h.object("Soap").activeSelf()) << "the item itself stays hidden";
  EXPECT_EQ(boy.shirt->sprite.name, "char_shirt_red_hold");

  carry(h, {-500, -250}, {0, 0});
  EXPECT_EQ(boy.itemPicker->sprite.name, "wash_sponge") << "the hand shows the new item";
  // The search goes by sprite and visibility rather than by name, so it does not matter whether
  // the soap put back is the hidden object or another one.
  GameObject* putBack = nullptr;
  for (engine::Transform* child : h.object("Items").transform().children()) {
    auto* image = child->gameObject().getComponent<engine::Image>();
    if (child->gameObject().activeSelf() && image && image->sprite.name == "wash_soap") putBack = &child->gameObject();
  }
  ASSERT_NE(putBack, nullptr) << "the soap is back in the scene";
  EXPECT_FLOAT_EQ(putBack->transform().localScale().x, 0.8f);
  EXPECT_FALSE(h.object("Sponge").activeSelf());
}

TEST(WendlowCharacters, AFemaleWithoutAOnePieceImageIsReportedAtValidation) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "tovendale-wendlow-validation";
  // Leftovers of an interrupted run could add problems and upset the exact count below.
  fs::remove_all(dir);
  fs::create_directories(dir / "scenes");
  std::ofstream(dir / "scenes/index.json") << R"(["0.Room"])";
  // Mom is female and names no `frog` image, so she is the one to report. Dad is not marked female
  // and needs none, and Gran's `frog` leads to a child that has an Image.
  std::ofstream(dir / "scenes/0.Room.json") << R"({"objects": [
    {"name": "Mom", "tag": "Female", "WendlowCharacters": {"isFemale": true}},
    {"name": "Dad", "tag": "Male", "WendlowCharacters": {}},
    {"name": "Gran", "tag": "Female", "WendlowCharacters": {"isFemale": true, "frog": "./Dress"},
     "children": [{"name": "Dress", "Image": {}}]}]})";
  std::vector<std::string> problems = engine::testing::checkContent(dir);
  // Removed before the checks, because a failing ASSERT leaves the test at once and would keep the
  // folder.
  fs::remove_all(dir);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("Mom"), std::string::npos) << problems[0];
  // The message is compared word for word, with its odd spacing, so rewording it in the component
  // breaks this test.
  EXPECT_NE(problems[0].find(": Female Frog Dress Image , Simple Sprites , Folding Sprites is Empty (Total 6 sprites)"),
            std::string::npos)
      << problems[0];
}
