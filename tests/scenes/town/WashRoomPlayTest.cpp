// The washroom as a child plays it: everything carried everywhere and put back, every
// control reached with a fingertip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "characters/DragController.h"
#include "characters/WendlowCharacters.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RenderSystem.h"
#include "scenes/washroom/WashRoom.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::testing::Harness;

namespace {

// Converts world units to canvas pixels. The box and tap-size checks multiply by it, so their
// limits are in pixels of a 1920 x 1080 canvas whose middle, 960, 540, is the world's origin.
constexpr float kUnits = engine::kUiUnitsPerWorldUnit;

// Canvas pixel (origin top-left, y down) of a world point.
Vec2 pixelOfWorld(Vec3 p) { return {960 + p.x * kUnits, 540 - p.y * kUnits}; }

// A world object's rectangle in canvas pixels: left, top, right, bottom.
struct Box {
  // The y axis points down, so top is the smaller number of the two: a thing standing higher on
  // the canvas has a smaller top.
  float left, top, right, bottom;
};

// Takes the object's position as the middle of its rectangle and spreads half its scaled size to
// either side. The scale's sign is dropped, because a mirrored object would otherwise get its left
// and right swapped and every overlap test on it would fail to see it.
Box pixelBox(const GameObject& go) {
  const engine::Transform& t = go.transform();
  Vec3 c = t.position(), s = t.lossyScale();
  float halfW = t.size().x * std::abs(s.x) * kUnits / 2, halfH = t.size().y * std::abs(s.y) * kUnits / 2;
  Vec2 p = pixelOfWorld(c);
  return {p.x - halfW, p.y - halfH, p.x + halfW, p.y + halfH};
}

// Boxes must share more than one pixel on both axes to count as overlapping. With a spanning 0 to
// 100, a b starting at 99 is still beside it (99 < 99 is false), while one starting at 98
// overlaps.
bool overlap(const Box& a, const Box& b) {
  return a.left < b.right - 1 && b.left < a.right - 1 && a.top < b.bottom - 1 && b.top < a.bottom - 1;
}

// The harness is a member, so each test gets its own world with the washroom freshly loaded, and
// nothing moved or opened in one test reaches the next.
class WashRoomPlay : public ::testing::Test {
 protected:
  void SetUp() override { h.loadScene("3.WashRoom"); }

  DragController& drag() { return h.component<DragController>("DragAndDrop"); }
  // Looked up by path at each call and not kept, so a test that restarts the scene asks for the
  // row again and doesn't hold on to an earlier one.
  GameObject& panelRow() { return h.object("Canvas/Panel/Content"); }
  Vec2 pixelOf(const std::string& path) { return pixelOfWorld(h.object(path).transform().position()); }
  // Matches the whole clip name and counts from the start of the test. Tests that repeat an action
  // therefore compare with a count taken beforehand or with the number of taps so far.
  int plays(const std::string& clip) {
    auto clips = h.world().system<engine::AudioSystem>()->playedClips();
    return int(std::count(clips.begin(), clips.end(), clip));
  }
  // Press on the thing, slide to `to` in a few moves, hold a moment and let go.
  void carry(Vec2 from, Vec2 to, int holdFrames = 2) {
    h.press(from);
    // The finger travels in quarters: from x 100 to x 500 it stops at 200, 300, 400 and 500, so
    // the drag sees a path and not a single jump.
    for (int i = 1; i <= 4; ++i) h.move({from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4});
    h.step(holdFrames);
    h.release();
    // The drop gets two frames to take effect before the caller looks at the result.
    h.step(2);
  }
  // Scrolls the panel until `path` is in view, by dragging the panel's empty strip.
  void scrollIntoView(const std::string& path) {
    // Gives up quietly after ten tries, so a caller can't take it for granted that the item is in
    // view. One pass usually isn't enough for a far item, since a drag is limited to 500 pixels.
    for (int tries = 0; tries < 10; ++tries) {
      float x = pixelOf(path).x;
      if (x > 400 && x < 1500) return;
      // The drag aims to bring the item to the middle, 960. An item at x 1900 would need -940,
      // which is clamped to -500; one at x 1600 needs -640 and is clamped too, while one at 300
      // asks for 660 and gets 500.
      float by = std::clamp(960 - x, -500.f, 500.f);
      h.press({960, 280});
      h.move({960 + by / 2, 280});
      h.move({960 + by, 280});
      h.release();
    }
  }

  Harness h;
};

}  // namespace

// Takes each character out to the room, then back up to the same panel spot, one after another.
// The ones already returned stay in the row, so later arrivals also test how the row makes space
// for them.
TEST_F(WashRoomPlay, EveryCharacterCarriedBackIntoThePanelLandsOnItsRowInViewAndStaysThere) {
  const Box panel = pixelBox(h.object("Canvas/Panel"));
  for (const char* name : {"Boy", "Girl", "Dad", "Mom"}) {
    std::string path = std::string("Canvas/Panel/Content/") + name;
    scrollIntoView(path);
    carry(pixelOf(path), {960, 800});
    h.advance(1);
    // Out of the panel the old path no longer leads to the character, so it is found by its bare
    // name. The reference is then kept through the way back, when its parent changes again.
    GameObject& who = h.object(name);
    ASSERT_EQ(who.transform().parent(), &h.object("Canvas/Items").transform()) << name;

    // Back up over the panel; the finger lingers there before it lifts.
    Vec2 from = pixelOfWorld(who.transform().position());
    h.press(from);
    for (int i = 1; i <= 6; ++i) h.move({from.x + (700 - from.x) * i / 6, from.y + (330 - from.y) * i / 6});
    // The finger is still down here. The character must have left the drag by the first of these
    // frames and must not be taken up again while the same press goes on.
    for (int frame = 0; frame < 20; ++frame) {
      h.step();
      ASSERT_NE(drag().draggedObject(), &who) << name << ": picked again by the same press, frame " << frame;
    }
    h.release();
    // Thirty frames let the row settle, so that the checks below measure the resting place and not
    // a movement on the way to it.
    h.step(30);
    EXPECT_EQ(who.transform().parent(), &panelRow().transform()) << name;
    EXPECT_TRUE(who.getComponent<WendlowCharacters>()->inPanel) << name;
    Box at = pixelBox(who);
    float middleY = (at.top + at.bottom) / 2, middleX = (at.left + at.right) / 2;
    EXPECT_NEAR(middleY, (panel.top + panel.bottom) / 2, 10) << name << " hangs off the panel's strip";
    EXPECT_TRUE(middleX > panel.left && middleX < panel.right) << name << " is out of view";
  }
  // All four were let go at the same place: they stand side by side on the row.
  const char* names[] = {"Boy", "Girl", "Dad", "Mom"};
  // Starting b at a + 1 compares each pair once and never a character with itself, which would
  // always overlap.
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b)
      EXPECT_FALSE(overlap(pixelBox(h.object(names[a])), pixelBox(h.object(names[b]))))
          << names[a] << " and " << names[b] << " are heaped in the panel";
}

TEST_F(WashRoomPlay, ACharacterLetGoAtTheFarEndOfThePanelStaysWithinReachOfScrolling) {
  scrollIntoView("Canvas/Panel/Content/Boy");
  carry(pixelOf("Canvas/Panel/Content/Boy"), {960, 800});
  h.advance(1);
  // Scroll the panel as far left as it goes, then put the boy back at the panel's right end.
  for (int i = 0; i < 4; ++i) {
    // One pass pulls the strip 1200 pixels to the left, and four passes pull 4800 in all, so that
    // the row is brought up against its end.
    h.press({1300, 280});
    h.move({700, 280});
    h.move({100, 280});
    h.release();
  }
  carry(pixelOfWorld(h.object("Boy").transform().position()), {1640, 330});
  h.step(10);
  GameObject& row = panelRow();
  ASSERT_EQ(h.object("Boy").transform().parent(), &row.transform());
  // The local position is measured from the row's middle, so the absolute value covers both ends.
  // With a row 2000 wide the limit is 1000 + 1, and the boy's x may be at most 916 either way.
  float x = h.object("Boy").transform().localPosition().x;
  float halfRow = row.transform().size().x / 2;
  EXPECT_LE(std::abs(x) + 85, halfRow + 1) << "the boy lies beyond the row's end";
}

// Each round must leave the stand and the towel exactly as the next one needs them, so a flag that
// isn't reset after hanging shows up in round two or later.
TEST_F(WashRoomPlay, TheTowelCanBeTakenAndHungAgainFiveTimes) {
  for (int round = 1; round <= 5; ++round) {
    h.tapObject("Canvas/Room/TowelStand/Full");
    h.step(3);
    ASSERT_TRUE(h.object("Canvas/Items/Towel").activeInHierarchy()) << "round " << round << ": no towel to take";
    EXPECT_FALSE(h.component<engine::Image>("Canvas/Room/TowelStand/Full").shown) << "round " << round;
    // The towel is first put down away from the stand and left for half a second, so the hanging
    // below starts from a separate press on a towel lying in the room.
    carry(pixelOf("Canvas/Items/Towel"), {1200, 900});
    h.advance(0.5f);
    carry(pixelOf("Canvas/Items/Towel"), pixelOf("Canvas/Areas/TowelArea"));
    h.step(3);
    // The towel's own switch is asked, not its state in the hierarchy, so a parent that was turned
    // off couldn't pass for a hung towel.
    EXPECT_FALSE(h.object("Canvas/Items/Towel").activeSelf()) << "round " << round << ": not hung";
    EXPECT_TRUE(h.component<engine::Image>("Canvas/Room/TowelStand/Full").shown) << "round " << round;
  }
}

TEST_F(WashRoomPlay, PanelItemsKeepTheirPlacesAndOnlyWhatThePanelShowsCanBePicked) {
  // Names and positions are copied before any time passes; two seconds later the same items are
  // looked up by name and compared, which shows whether they have pushed one another aside.
  std::vector<std::pair<std::string, Vec3>> before;
  for (engine::Transform* t : panelRow().transform().children())
    before.emplace_back(t->gameObject().name, t->localPosition());
  h.advance(2);
  for (const auto& [name, at] : before) {
    Vec3 now = h.object("Canvas/Panel/Content/" + name).transform().localPosition();
    EXPECT_NEAR(now.x, at.x, 0.5f) << name << " was shoved";
    EXPECT_NEAR(now.y, at.y, 0.5f) << name << " was shoved";
  }
  const Box panel = pixelBox(h.object("Canvas/Panel"));
  for (const auto& [name, at] : before) {
    Box item = pixelBox(h.object("Canvas/Panel/Content/" + name));
    // An item that ends inside the panel has no hidden part to press.
    if (item.right <= panel.right) continue;
    // Press on the part that the panel hides (right of its visible strip).
    float x = std::max(item.left, panel.right) + 10;
    // With the panel ending at 1700, an item from 1650 to 1760 is pressed at 1710. One ending at
    // 1705 has too little hidden width for the 10 pixel margin and is passed over, as is a point
    // off the canvas.
    if (x >= item.right || x >= 1920) continue;
    h.press({x, (item.top + item.bottom) / 2});
    h.step();
    EXPECT_NE(drag().draggedObject(), &h.object("Canvas/Panel/Content/" + name)) << name << " picked out of sight";
    h.release();
    h.step();
  }
}

// Eight taps go beyond the five pieces the roll gives out. The sound count must equal the tap
// number each time, and nothing may be in the finger, so a fallen piece lying near the roll can't
// catch the tap instead.
TEST_F(WashRoomPlay, TheRollStillWorksAfterEveryPieceHasFallen) {
  h.tapObject("Canvas/Room/Cabin/DoorL");
  h.step();
  for (int tap = 1; tap <= 8; ++tap) {
    h.tapObject("Canvas/Room/Cabin/Roll");
    h.advance(0.6f);
    EXPECT_EQ(drag().draggedObject(), nullptr) << "tap " << tap << " picked a piece";
    EXPECT_EQ(plays("tissue_out"), tap) << "tap " << tap << " missed the roll";
  }
}

// The sound proves that the tap reached the control, and the left door still being shown proves
// that the tap didn't open the doors on its way.
TEST_F(WashRoomPlay, EveryCabinControlWorksWithTheDoorsClosedAndTheOpenDoorsCloseFromTheirWholePicture) {
  h.tapObject("Canvas/Room/Cabin/FlushOff");
  EXPECT_EQ(plays("toilet_flush"), 1) << "the lever sits behind the doors";
  EXPECT_TRUE(h.component<engine::Image>("Canvas/Room/Cabin/DoorL").shown);
  // Waits until the flush has run its course before the roll is tried.
  h.advance(1.2f);
  h.tapObject("Canvas/Room/Cabin/Roll");
  EXPECT_EQ(plays("tissue_out"), 1) << "the roll sits behind the doors";
  EXPECT_TRUE(h.component<engine::Image>("Canvas/Room/Cabin/DoorL").shown);

  h.tapObject("Canvas/Room/Cabin/DoorL");
  ASSERT_TRUE(h.component<engine::Image>("Canvas/Room/Cabin/OpenDoorL").shown);
  for (const char* door : {"OpenDoorL", "OpenDoorR"}) {
    Box open = pixelBox(h.object(std::string("Canvas/Room/Cabin/") + door));
    EXPECT_GE(open.right - open.left, 110) << door << " is a thin strip";
  }
}

// The cabin is opened first because the seat's trigger is active only while the doors are open.
TEST_F(WashRoomPlay, ASitterStaysOnItsSeatWhenAnotherIsDroppedOnIt) {
  h.tapObject("Canvas/Room/Cabin/DoorL");
  h.step();
  Vec2 seat = pixelOf("Canvas/Areas/ToiletSeat");
  carry(pixelOf("Canvas/Panel/Content/Boy"), seat);
  h.advance(0.5f);
  ASSERT_TRUE(h.component<WendlowCharacters>("Boy").isSitting);
  Vec3 sat = h.object("Boy").transform().position();
  // A smaller y is higher up, so the girl is let go 120 pixels above the seat, over the boy who is
  // already on it. The two seconds after that give her time to push him off if anything lets her.
  carry(pixelOf("Canvas/Panel/Content/Girl"), {seat.x, seat.y - 120});
  h.advance(2);
  Vec3 now = h.object("Boy").transform().position();
  EXPECT_NEAR(now.x, sat.x, 0.05f);
  EXPECT_NEAR(now.y, sat.y, 0.05f);
  EXPECT_TRUE(h.component<WendlowCharacters>("Boy").isSitting);
}

// Each edge gets a harness of its own, so characters left at one edge can't stand in the way at
// the next. Boy and Dad are let go at the very same point, one after the other.
TEST_F(WashRoomPlay, CharactersLetGoAtTheEdgesLandFullyInSightAndSideBySide) {
  const Vec2 edges[] = {{2, 540}, {1918, 540}, {2, 1078}, {1918, 1078}, {960, 1078}, {200, 700}};
  for (const Vec2 edge : edges) {
    Harness fresh;
    fresh.loadScene("3.WashRoom");
    for (const char* name : {"Boy", "Dad"}) {
      engine::Vec3 p = fresh.object(std::string("Canvas/Panel/Content/") + name).transform().position();
      Vec2 from = pixelOfWorld(p);
      fresh.press(from);
      for (int i = 1; i <= 4; ++i) fresh.move({from.x + (edge.x - from.x) * i / 4, from.y + (edge.y - from.y) * i / 4});
      fresh.release();
      fresh.advance(1.5f);
    }
    Box boy = pixelBox(fresh.object("Boy")), dad = pixelBox(fresh.object("Dad"));
    for (const Box& b : {boy, dad}) {
      EXPECT_GE(b.left, -1) << "at " << edge.x << ", " << edge.y;
      EXPECT_LE(b.right, 1921) << "at " << edge.x << ", " << edge.y;
      EXPECT_LE(b.bottom, 1081) << "at " << edge.x << ", " << edge.y;
    }
    // Overlapping is accepted as long as both stand at about the same height. Tops at 500 and 530
    // pass even when the boxes cross; tops at 500 and 580 fail, but only if the boxes also
    // overlap.
    EXPECT_FALSE(overlap(boy, dad) && std::abs(boy.top - dad.top) > 60)
        << "one stands on the other's head at " << edge.x << ", " << edge.y;
  }
}

// Small fingers: everything that answers a tap, and everything that can be picked up, is at
// least 110 canvas pixels in both directions, on every scene built so far.
TEST(TapTargets, AreAtLeast110CanvasPixelsEverywhere) {
  // From the splash on, so that the overlays it makes are measured on every later scene.
  Harness h({.backgroundLoads = false});
  // All scenes are loaded one after another into the same world, which is what carries the
  // overlays along.
  const std::vector<std::string> scenes = h.world().buildList();
  for (const std::string& name : scenes) {
    if (name.empty()) continue;
    h.loadScene(name);
    h.step(2);
    if (name == "3.WashRoom") {  // the paper pieces too
      // Pieces exist only once the roll has been tapped, so five are made here for the check on
      // pickable things.
      for (int tap = 0; tap < 5; ++tap) h.tapObject("Canvas/Room/Cabin/Roll");
      h.step();
    }
    // Turns a local size into canvas pixels through the object's full scale, parents included.
    // Half a pixel of rounding is allowed, so 109.5 passes for 110.
    auto check = [&](const GameObject& go, Vec2 size, const char* what) {
      Vec3 s = go.transform().lossyScale();
      float w = size.x * std::abs(s.x) * kUnits, ht = size.y * std::abs(s.y) * kUnits;
      if (w == 0 || ht == 0) return;  // hidden by a zero scale (the overlays on the menus)
      EXPECT_TRUE(w >= 109.5f && ht >= 109.5f)
          << name << ": " << what << " '" << go.path() << "' is " << w << " x " << ht;
    };
    for (auto* button : h.world().findObjectsOfType<engine::Button>(true))
      check(button->gameObject(), button->transform().size(), "button");
    for (auto* body : h.world().findObjectsOfType<engine::Rigidbody2D>(true)) {
      auto* box = body->gameObject().getComponent<engine::BoxCollider2D>();
      // A body counts as pickable only if it has both a box and an image, and the box's size is
      // measured, not the picture's.
      if (box && body->gameObject().getComponent<engine::Image>()) check(body->gameObject(), box->size(), "pickable");
    }
  }
}

TEST_F(WashRoomPlay, ClosedEyesLieOverTheFacesEyesNotOnTheForehead) {
  for (const char* name : {"Boy", "Girl", "Dad", "Mom"}) {
    std::string path = std::string("Canvas/Panel/Content/") + name;
    Box head = pixelBox(h.object(path + "/Head")), eyes = pixelBox(h.object(path + "/Eyes"));
    float headMiddle = (head.top + head.bottom) / 2, eyesMiddle = (eyes.top + eyes.bottom) / 2;
    // Pixel rows grow downwards: the eyes of these faces sit at the middle, never above it.
    EXPECT_GE(eyesMiddle, headMiddle - 0.5f) << name;
    // With a head from 100 to 200 the middle is 150, and the middle of the eyes must lie from
    // 149.5 up to, but not including, 175.
    EXPECT_LT(eyesMiddle, headMiddle + (head.bottom - head.top) / 4) << name;
  }
}

// What the finger holds is drawn lifted over a soft shadow, larger and higher than where it
// lies, while its own scale stays as it was; let go, it lies flat again.
TEST_F(WashRoomPlay, ACarriedThingIsDrawnLiftedOverAShadowAndPutDownAtTheDrop) {
  // A renderer without a window records what is drawn, since the lift exists only in the drawing
  // and can't be read from the soap's transform.
  auto renderer = engine::Renderer::createHeadless(1920, 1080);
  auto* render = h.world().system<engine::RenderSystem>();
  render->attach(renderer.get());
  auto shadows = [&] {
    int n = 0;
    for (const engine::DrawnSprite& d : renderer->drawnSprites()) n += d.sprite->name == "(lift shadow)";
    return n;
  };
  // Takes the widest drawing of the sprite, as it may be drawn more than once, and ignores the
  // sign of a mirrored quad.
  auto drawnWidthOf = [&](const std::string& sprite) {
    float widest = 0;
    for (const engine::DrawnSprite& d : renderer->drawnSprites())
      if (d.sprite->name == sprite) widest = std::max(widest, std::abs(d.quad.width));
    return widest;
  };
  GameObject& soap = h.object("Canvas/Panel/Content/Soap");
  const Vec3 scale = soap.transform().localScale();
  Vec2 from = pixelOf("Canvas/Panel/Content/Soap");
  h.press(from);
  h.move({from.x, from.y + 200});
  // No release yet: the next checks look at the soap while the finger still holds it.
  h.move({from.x, from.y + 400});
  EXPECT_EQ(shadows(), 1);
  Box lying = pixelBox(soap);
  // The box comes from the transform, which the lift leaves alone. If the soap lies 100 pixels
  // wide, it must be drawn more than 103 wide.
  EXPECT_GT(drawnWidthOf("wash_soap"), (lying.right - lying.left) * 1.03f) << "not lifted";
  EXPECT_EQ(soap.transform().localScale(), scale) << "the lift must not change the thing's scale";
  h.release();
  h.step(2);
  EXPECT_EQ(shadows(), 0) << "still lifted after the drop";
  // The renderer is local to this test and is destroyed before the fixture's world, so it has to
  // be detached or the render system would keep a pointer to it.
  render->attach(nullptr);
}

TEST_F(WashRoomPlay, TheStartAgainButtonPutsEverythingBack) {
  carry(pixelOf("Canvas/Panel/Content/Boy"), {960, 800});
  h.tapObject("Canvas/Room/Cabin/DoorL");
  h.advance(1);
  // Confirms that the boy really left the panel; without this the checks after the restart could
  // pass with nothing having been put back.
  ASSERT_EQ(h.object("Boy").transform().parent(), &h.object("Canvas/Items").transform());
  h.tapObject("Canvas/Restart");
  h.step(2);
  EXPECT_EQ(h.world().sceneName(), "3.WashRoom");
  EXPECT_EQ(h.object("Boy").transform().parent(), &panelRow().transform());
  EXPECT_TRUE(h.component<engine::Image>("Canvas/Room/Cabin/DoorL").shown);
  // The message is built only when the check fails, so front() is never called on an empty list.
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST_F(WashRoomPlay, PaperPiecesLandSideBySideNotInATower) {
  for (int tap = 0; tap < 5; ++tap) {
    h.tapObject("Canvas/Room/Cabin/Roll");
    h.step();
  }
  h.advance(3);
  std::vector<Box> pieces;
  for (engine::Transform* t : h.object("Canvas/Room/Cabin/PaperSpot").transform().children())
    pieces.push_back(pixelBox(t->gameObject()));
  ASSERT_EQ(pieces.size(), 5u);
  // The highest piece is the one with the smallest top, so the search starts from the canvas's
  // bottom, 1080, and goes down in number.
  float highest = 1080;
  for (const Box& b : pieces) highest = std::min(highest, b.top);
  Box floorLine = pixelBox(h.object("Canvas/Room/FloorLine"));
  // If the floor line's top is at 900, no piece may reach up to 680 or beyond.
  EXPECT_GT(highest, floorLine.top - 2 * 110) << "the pieces pile up into a tower";
}

TEST_F(WashRoomPlay, SoapAndSpongeLatherInTheBathUntilTakenOutOrLetGo) {
  auto& foam = h.component<engine::ParticleSystem>("Canvas/Areas/BathWater/Foam");
  for (const char* thing : {"Soap", "Sponge"}) {
    SCOPED_TRACE(thing);
    const std::string path = std::string("Canvas/Panel/Content/") + thing;
    // The sound log runs on from soap to sponge, so each is measured from its own starting count.
    int squishes = plays("lather");
    h.press(pixelOf(path));
    Vec2 bath = pixelOf("Canvas/Areas/BathWater");
    // The strokes go 60, 120, 180 and 240 pixels left of the bath's middle, and the whole rub may
    // add just one lather sound.
    for (int i = 1; i <= 4; ++i) h.move({bath.x - 60.f * i, bath.y});
    h.step(3);
    EXPECT_TRUE(foam.isPlaying()) << "rubbed in the water, it lathers";
    EXPECT_EQ(plays("lather"), squishes + 1);
    engine::Vec3 at = h.object(std::string("Canvas/Items/") + thing).transform().position();
    EXPECT_NEAR(foam.transform().position().x, at.x, 1e-3) << "the foam is where the soap is";
    h.move({bath.x, 700});
    h.move({bath.x, 560});
    h.step(3);
    EXPECT_FALSE(foam.isPlaying()) << "taken out of the water";
    h.move(bath);
    h.step(3);
    // The foam must be back before the release, or the last check would pass without the release
    // having stopped anything.
    ASSERT_TRUE(foam.isPlaying());
    h.release();
    h.step(2);
    EXPECT_FALSE(foam.isPlaying()) << "let go";
  }
}

TEST_F(WashRoomPlay, TheClosedCurtainOpensWhereverItIsDrawn) {
  const std::string closed = "Canvas/Room/Shower/CurtainClose";
  h.object("Canvas/StarsAndGift/Spawns").setActive(false);  // a star to collect may hang over it
  // Offsets are fractions of half the curtain's size. With a half width of 200, -0.8 is 160 pixels
  // left of the middle; fy is subtracted below, so a positive value is above it.
  const Vec2 centre = pixelOf(closed), half = h.object(closed).transform().size() * 0.5f;
  for (float fx : {-0.8f, 0.f, 0.8f}) {
    for (float fy : {0.8f, 0.3f, -0.2f}) {  // above the bath toys along its foot
      SCOPED_TRACE(std::to_string(fx) + ", " + std::to_string(fy));
      h.tapObject("Canvas/Room/Shower/CurtainOpen");
      ASSERT_TRUE(h.component<engine::Image>(closed).shown);
      // Counted after the curtain has been closed again, so only the sound of the opening tap
      // makes the difference.
      int before = plays("curtain");
      h.tap({centre.x + fx * half.x, centre.y - fy * half.y});
      EXPECT_EQ(plays("curtain"), before + 1);
      EXPECT_FALSE(h.component<engine::Image>(closed).shown) << "opened";
    }
  }
}
