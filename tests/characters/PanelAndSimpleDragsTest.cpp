/*
 * Runs small character components in a simulated scene and checks what a player would see: panels
 * opening, a walker turning, eyes and lips changing, pictures dragged about or leaving stamps.
 * Each test describes its scene as JSON, adds it to a fresh Harness and steps once before acting
 * through touches, direct calls or elapsed time. Scene keys such as "Draging" can differ from the
 * C++ class names. Layout and touches use canvas units, while Transform::position() is in world
 * units of 108 canvas units each.
 */
#include <gtest/gtest.h>

#include <string>

#include "characters/CharacterPopupController.h"
#include "characters/Dragging.h"
#include "characters/EyeCloseEffect.h"
#include "characters/GirlCharacterMove.h"
#include "characters/MainMenuLips.h"
#include "characters/NewCharacterIcon.h"
#include "engine/anim/Animator.h"
#include "engine/core/Json.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"

using engine::Json;
using engine::Vec2;
using engine::testing::Harness;

namespace {

// A camera and a canvas holding `objects`.
Json canvasScene(Json objects) {
  return {
      {"objects",
       {{{"name", "Main Camera"}, {"tag", "MainCamera"}, {"Camera", Json::object()}},
        {{"name", "Canvas"}, {"Canvas", {{"renderMode", "ScreenSpaceCamera"}}}, {"children", std::move(objects)}}}}};
}

// Canvas pixel of a canvas point (centre origin, y up).
Vec2 pixel(float x, float y) { return {x + 960, 540 - y}; }

// The image is no raycast target, so a picture that a test presses brings its own BoxCollider2D in
// `extra`, next to the component under test.
Json picture(const std::string& name, const std::string& sprite, Vec2 at, Vec2 size,
             const Json& extra = Json::object()) {
  Json o = {{"name", name},
            {"pos", {at.x, at.y}},
            {"size", {size.x, size.y}},
            {"Image", {{"sprite", sprite}, {"raycastTarget", false}}}};
  o.update(extra);
  return o;
}

// Reads the group's own flag only, so a group can count as shown while the tray above it is
// closed.
bool groupShown(Harness& h, const std::string& path) { return h.object(path).activeSelf(); }

}  // namespace

TEST(CharacterPopupController, TheIconOpensAndClosesThePanelAndTheTabsShowOneGroup) {
  Harness h;
  h.addObjects(canvasScene({{{"template", "CharacterPanelPopup"}}}));
  h.step();
  auto& popup = h.component<CharacterPopupController>("CharacterPopup");
  const char* groups[] = {"Baby", "Adults", "Parents", "GrandParents"};
  for (const char* g : groups) EXPECT_FALSE(groupShown(h, std::string("Canvas/CharacterPopup/Tray/") + g)) << g;

  // A group button shows its group even while the panel is closed.
  popup.parentsPanelClicked();
  for (const char* g : groups)
    EXPECT_EQ(groupShown(h, std::string("Canvas/CharacterPopup/Tray/") + g), std::string(g) == "Parents") << g;

  // Half a second lets the opening finish before the tray is looked at. Parents was the visible
  // group until now, so seeing Baby proves that opening picks the first group afresh.
  h.tapObject("Icon");
  h.advance(0.5f);
  EXPECT_EQ(popup.icon->getInteger("State"), 1);
  EXPECT_TRUE(h.object("Canvas/CharacterPopup/Tray").activeSelf()) << "the tray opens";
  EXPECT_TRUE(groupShown(h, "Canvas/CharacterPopup/Tray/Baby")) << "opening shows the first group";
  h.tapObject("AdultsTab");
  for (const char* g : groups)
    EXPECT_EQ(groupShown(h, std::string("Canvas/CharacterPopup/Tray/") + g), std::string(g) == "Adults") << g;

  h.tapObject("Icon");
  // State is 1 for open and 2 for closed. It and the groups are checked straight after the tap,
  // the tray only half a second later.
  EXPECT_EQ(popup.icon->getInteger("State"), 2);
  for (const char* g : groups)
    EXPECT_FALSE(groupShown(h, std::string("Canvas/CharacterPopup/Tray/") + g)) << g << ": closing hides every group";
  h.advance(0.5f);
  EXPECT_FALSE(h.object("Canvas/CharacterPopup/Tray").activeSelf());
  h.tapObject("Icon");
  EXPECT_EQ(popup.icon->getInteger("State"), 1) << "and opens again";
}

TEST(NewCharacterIcon, EachTapShowsOrHidesItsPanel) {
  Harness h;
  h.addObjects(
      canvasScene({{{"name", "Kids"}}, {{"name", "Toggle"}, {"NewCharIcon", {{"ChildPanel", "Canvas/Kids"}}}}}));
  h.step();
  auto& icon = h.component<NewCharacterIcon>("Toggle");
  // The panel starts active because the scene says nothing else, so the first click hides it and
  // the expected values begin with false.
  for (bool expected : {false, true, false}) {
    icon.charIconClicked();
    EXPECT_EQ(h.object("Kids").activeSelf(), expected);
  }
}

TEST(GirlCharacterMove, TheWalkerTurnsAtTheLeftEndWalksBackAndStopsAtTheRightEndUntilSentOff) {
  Harness h;
  // A positive x scale means facing left. The walker starts at 0 and heads for -100 first; its
  // "./Tool" path is looked up from the walker itself.
  h.addObjects(canvasScene({picture(
      "Walker", "kid_head_girl", {0, 0}, {130, 130},
      {{"Animator", {{"controller", "walker"}}},
       {"GirlCharMove", {{"Left_X_Pos", -100}, {"Right_X_Pos", 100}, {"isStart", true}, {"toolice", "./Tool"}}},
       {"children", {picture("Tool", "shop_pencil", {40, 0}, {60, 60})}}})}));
  h.step();
  auto& walker = h.component<GirlCharacterMove>("Walker");
  engine::Transform& t = h.object("Walker").transform();
  float lastX = t.localPosition().x;
  // `lastX` keeps the position from before the step that flips the scale, so the later comparison
  // spans that one frame. The limit of 200 steps ends the loop if the walker never turns.
  int frames = 0;
  while (t.localScale().x > 0 && frames++ < 200) {
    lastX = t.localPosition().x;
    h.step();
  }
  ASSERT_LT(t.localScale().x, 0) << "turned at the left end";
  EXPECT_LE(lastX, -95);
  EXPECT_GT(t.localPosition().x, lastX) << "and walked right in the same frame";
  EXPECT_FALSE(h.component<engine::Image>("Tool").shown);

  frames = 0;
  while (walker.isStart && frames++ < 200) h.step();
  EXPECT_FALSE(walker.isStart) << "stopped at the right end";
  EXPECT_GE(t.localPosition().x, 100);
  EXPECT_GT(t.localScale().x, 0) << "facing left again";
  EXPECT_EQ(h.component<engine::Animator>("Walker").currentState(), "Pick");
  // It must stand still for half a second; after 1.5 s in total isStart is set again, and three
  // more frames show it moving left.
  float stoppedAt = t.localPosition().x;
  h.advance(0.5f);
  EXPECT_FLOAT_EQ(t.localPosition().x, stoppedAt);
  EXPECT_TRUE(h.component<engine::Image>("Tool").shown) << "it picks its tool up";
  h.advance(1.0f);
  EXPECT_TRUE(walker.isStart) << "the pick animation sends it off again";
  h.step(3);
  EXPECT_LT(t.localPosition().x, stoppedAt);
}

TEST(EyeCloseEffect, DecorativeEyesStayOpenLongAndShutBriefly) {
  Harness h;
  h.addObjects(canvasScene({picture("Open", "kid_head_boy", {0, 0}, {130, 130}),
                            picture("Shut", "kid_eyes_closed", {0, 0}, {90, 34}),
                            {{"name", "Pair"}, {"EyeCloseEffect", {{"close", "Canvas/Shut"}, {"open", "Canvas/Open"}}}},
                            picture("Lids", "kid_eyes_closed", {300, 0}, {90, 34}),
                            {{"name", "Single"}, {"EyeCloseEffect", {{"singleCloseImage", "Canvas/Lids"}}}}}));
  h.step();
  auto image = [&](const char* name) -> engine::Image& { return h.component<engine::Image>(name); };
  // Open 1.5 s from the start, then shut 0.5 s (pair) or 0.3 s (single overlay), and so on.
  struct Probe {
    float at;  // seconds after the start
    bool pairShut, singleShut;
  };
  // The pair repeats every 2.0 s, shut from 1.5 to 2.0 and again from 3.5. The single overlay
  // repeats every 1.8 s, shut from 1.5 to 1.8 and from 3.3 to 3.6. So at 1.85 only the pair is
  // shut and at 3.4 only the overlay. Each probe stays at least 0.05 s away from a change.
  const Probe probes[] = {{0.1f, false, false}, {1.4f, false, false}, {1.6f, true, true}, {1.85f, true, false},
                          {2.1f, false, false}, {3.4f, false, true},  {3.55f, true, true}};
  float t = 0;
  for (const Probe& p : probes) {
    h.advance(p.at - t);
    t = p.at;
    EXPECT_EQ(image("Shut").shown, p.pairShut) << p.at;
    EXPECT_EQ(image("Open").shown, !p.pairShut) << p.at;
    EXPECT_EQ(image("Lids").shown, p.singleShut) << p.at;
  }
}

TEST(MainMenuLips, TheMouthChangesEveryThreeSeconds) {
  Harness h;
  // With one entry in `lips` the next mouth is known in advance, and the 10 by 10 start size makes
  // the resize to 50 visible.
  h.addObjects(canvasScene(
      {picture("Lips", "kid_mouth", {0, 0}, {10, 10}, {{"MainMenuLips", {{"lips", {"kid_mouth_chew"}}}}})}));
  h.step();
  h.advance(2.9f);
  EXPECT_EQ(h.component<engine::Image>("Lips").sprite.name, "kid_mouth");
  h.advance(0.2f);
  EXPECT_EQ(h.component<engine::Image>("Lips").sprite.name, "kid_mouth_chew");
  EXPECT_FLOAT_EQ(h.object("Lips").transform().size().x, 50) << "sized to the mouth";
}

TEST(Dragging, TheObjectFollowsTheFingerAndSpringsBackWhereItWasPressed) {
  Harness h;
  h.addObjects(canvasScene({picture("Idle", "shop_coin", {-300, 300}, {60, 60}),
                            picture("Held", "shop_cash1", {-300, 300}, {60, 60}),
                            picture("Toy", "food_apple", {0, 0}, {110, 110},
                                    {{"BoxCollider2D", {{"size", {110, 110}}}},
                                     {"Draging",
                                      {{"moveAway", 0.2},
                                       {"clickOff", "Canvas/Idle"},
                                       {"clickOn", "Canvas/Held"},
                                       {"spriteToChange", {"food_apple", "food_apple_bite1"}}}}})}));
  h.step();
  engine::Transform& t = h.object("Toy").transform();
  engine::Vec3 start = t.position();
  // The finger lands 10 units right of the toy's centre and that offset is kept, so x becomes 310
  // - 10 = 300. The toy also floats 0.2 world units above the finger: -200 + 21.6 = -178.4.
  h.press(pixel(10, 0));
  h.move(pixel(310, -200));
  h.step();
  EXPECT_TRUE(h.component<Dragging>("Toy").check);
  EXPECT_NEAR(t.position().x * 108, 300, 1);
  EXPECT_NEAR(t.position().y * 108, -200 + 0.2f * 108, 1) << "lifted by moveAway";
  // Holding shows the second sprite of spriteToChange and swaps clickOff for clickOn; the release
  // must undo both.
  EXPECT_EQ(h.component<engine::Image>("Toy").sprite.name, "food_apple_bite1");
  EXPECT_FALSE(h.object("Idle").activeSelf());
  EXPECT_TRUE(h.object("Held").activeSelf());
  h.release();
  h.step();
  EXPECT_FALSE(h.component<Dragging>("Toy").check);
  EXPECT_NEAR(t.position().x, start.x, 1e-4);
  EXPECT_NEAR(t.position().y, start.y, 1e-4);
  EXPECT_EQ(h.component<engine::Image>("Toy").sprite.name, "food_apple");
  EXPECT_TRUE(h.object("Idle").activeSelf());
  EXPECT_FALSE(h.object("Held").activeSelf());

  h.press(pixel(600, 0));  // a press beside the toy does not move it
  h.move(pixel(700, 100));
  h.release();
  EXPECT_NEAR(t.position().x, start.x, 1e-4);
}

TEST(StampingDrag, AStampIsLeftOnlyWhereTheBrushIsInsideTheStampArea) {
  Harness h;
  h.addObjects(canvasScene({picture("rct1", "corner_rug", {0, 0}, {600, 300}),
                            picture("Brush", "shop_pencil", {0, 0}, {110, 110},
                                    {{"BoxCollider2D", {{"size", {110, 110}}}},
                                     {"Drag2", Json{{"mask", "./Dot"}}},
                                     {"children", {picture("Dot", "kid_mouth", {0, -40}, {20, 20})}}})}));
  h.step();
  // Stamps land directly under the canvas. The Dot that serves as their pattern is a child of the
  // brush, so it is not counted.
  auto stamps = [&] {
    int n = 0;
    for (engine::Transform* c : h.object("Canvas").transform().children()) n += c->gameObject().name == "Dot";
    return n;
  };
  h.press(pixel(0, 0));
  EXPECT_EQ(stamps(), 1) << "a press inside stamps";
  h.move(pixel(200, 50));
  EXPECT_EQ(stamps(), 2) << "so does every frame of the drag inside";
  // The stamp area reaches 300 units to each side, so x 200 was inside and 700 is outside.
  h.move(pixel(700, 50));
  EXPECT_EQ(stamps(), 2) << "none outside";
  h.release();
  EXPECT_NEAR(h.object("Brush").transform().position().x * 108, 700, 1) << "the brush followed the finger";
  // The brush now rests at (700, 50), so this press does pick it up, but away from the stamp area.
  h.press(pixel(700, 50));
  h.release();
  EXPECT_EQ(stamps(), 2) << "a press outside stamps nothing";
}

// A child scribbles for a long time: the brush keeps its latest marks only, each beneath
// it, and wiggling on one spot adds none.
TEST(StampingDrag, AScribbleKeepsItsLatestMarksBeneathTheBrush) {
  Harness h;
  h.addObjects(canvasScene({picture("rct1", "corner_rug", {0, 0}, {1400, 700}),
                            picture("Brush", "shop_pencil", {-500, 0}, {110, 110},
                                    {{"BoxCollider2D", {{"size", {110, 110}}}},
                                     {"Drag2", Json{{"mask", "./Dot"}}},
                                     {"children", {picture("Dot", "kid_mouth", {0, -40}, {20, 20})}}})}));
  h.step();
  std::vector<engine::Transform*> marks;
  // Each call empties and refills `marks`, so the list fits the scene only until the next move;
  // the last loop relies on the count taken just before it.
  auto stamps = [&] {
    marks.clear();
    for (engine::Transform* c : h.object("Canvas").transform().children())
      if (c->gameObject().name == "Dot") marks.push_back(c);
    return int(marks.size());
  };
  h.press(pixel(-500, 0));
  int pressed = stamps();
  EXPECT_EQ(pressed, 1);
  for (int i = 0; i < 3; ++i) {
    h.move(pixel(-500, 1));
    h.move(pixel(-500, 0));
  }
  EXPECT_EQ(stamps(), pressed) << "wiggling on one spot adds no mark";
  // Four rows from y -60 to 60, each with 100 moves of 10 units from x -500 to 490, stay inside
  // the 1400 by 700 area. That is 400 moves against a limit of 150 marks.
  for (int i = 0; i < 400; ++i) h.move(pixel(-500 + (i % 100) * 10, (i / 100) * 40 - 60));
  EXPECT_EQ(stamps(), 150) << "only the latest marks stay";
  // Read after the scribble, because the marks are siblings placed before the brush and shift its
  // index as they come and go.
  int brush = h.object("Brush").transform().siblingIndex();
  for (engine::Transform* m : marks) EXPECT_LT(m->siblingIndex(), brush) << "drawn beneath the brush";
  h.release();
}

TEST(SidewaysDrag, TheObjectFollowsThePointerSidewaysOnly) {
  Harness h;
  h.addObjects(
      canvasScene({picture("Slider", "shop_coin", {0, 100}, {110, 110},
                           {{"BoxCollider2D", {{"size", {110, 110}}}}, {"Drag1", {{"screenPoint", {0, 440, 0}}}}})}));
  h.step();
  engine::Transform& t = h.object("Slider").transform();
  float y = t.position().y;
  h.press(pixel(20, 100));
  // Grabbed 20 units off centre, the slider ends at 420 - 20 = 400. The finger also drops 400
  // units, which must leave y unchanged.
  h.move(pixel(420, -300));
  h.step();
  EXPECT_NEAR(t.position().x * 108, 400, 1);
  EXPECT_NEAR(t.position().y, y, 1e-4);
  h.release();
}
