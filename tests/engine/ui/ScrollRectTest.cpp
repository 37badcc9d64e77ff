/*
 * Checks scrolling by drag, the limits of the content, the choice between a scroll and a click,
 * and clipping. The fitter first sizes the content to its items, which sets how far it may move: a
 * 1800-wide content in a 600-wide panel has 1200 to travel, so its local x runs from -300 down to
 * -1500. The tests drag with the harness and read that x back, or ask the router and the renderer
 * what is visible.
 */
#include <gtest/gtest.h>

#include "engine/input/UiPointerRouter.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using testing::canvasPixel;
using testing::UiFixture;

// A 600-wide panel showing two of six 300-wide items; the content's left edge starts at
// the panel's left edge and the fitter sizes it to its items (1800 wide).
constexpr const char* kPanel = R"(
  {"name": "Canvas", "Canvas": {},
   "children": [
     {"name": "Panel", "size": [600, 200], "Image": {"color": "#ffffff"},
      "ScrollRect": {"horizontal": true, "content": "Canvas/Panel/Content"},
      "children": [
        {"name": "Content", "pos": [-300, 0], "size": [10, 200], "pivot": [0, 0.5], "ContentSizeFitter": {},
         "children": [
           {"name": "Item0", "pos": [150, 0], "size": [300, 200], "Image": {"color": "#ff0000"}, "Button": {}},
           {"name": "Item1", "pos": [450, 0], "size": [300, 200], "Image": {"color": "#00ff00"}, "Button": {}},
           {"name": "Item2", "pos": [750, 0], "size": [300, 200], "Image": {"color": "#0000ff"}, "Button": {}},
           {"name": "Item3", "pos": [1050, 0], "size": [300, 200], "Image": {"color": "#ff0000"}, "Button": {}},
           {"name": "Item4", "pos": [1350, 0], "size": [300, 200], "Image": {"color": "#00ff00"}, "Button": {}},
           {"name": "Item5", "pos": [1650, 0], "size": [300, 200], "Image": {"color": "#0000ff"}, "Button": {}}
         ]}
      ]}
   ]})";

// The content's pivot is on its left edge, so this is the x of that edge measured from the panel's
// centre.
float contentX(UiFixture& f) { return f.harness.object("Canvas/Panel/Content").transform().localPosition().x; }

// One press, one move and one release, so the whole distance arrives in a single step.
void drag(UiFixture& f, Vec2 from, Vec2 to) {
  f.harness.press(from);
  f.harness.move(to);
  f.harness.release();
}

TEST(ScrollRect, ContentSizeFitterGrowsTheContentToItsChildren) {
  UiFixture f;
  f.add(kPanel);
  // The last item is centred at 1650 and is 300 wide, so its right edge is at 1800.
  EXPECT_FLOAT_EQ(f.harness.object("Canvas/Panel/Content").transform().size().x, 1800);
  EXPECT_FLOAT_EQ(f.harness.object("Canvas/Panel/Content").transform().size().y, 200) << "vertical fit is off";
}

TEST(ScrollRect, DragScrollsOnlyWhileHorizontalScrollingIsOn) {
  UiFixture f;
  f.add(kPanel);
  auto& scroll = f.harness.component<ScrollRect>("Canvas/Panel");

  scroll.horizontal = false;
  drag(f, canvasPixel(100, 0), canvasPixel(-200, 0));
  EXPECT_FLOAT_EQ(contentX(f), -300) << "switched off: the content stays";

  scroll.horizontal = true;
  // The finger goes 300 to the left, taking the content from -300 to -600; the 50 upwards is
  // ignored.
  drag(f, canvasPixel(100, 0), canvasPixel(-200, 50));
  EXPECT_NEAR(contentX(f), -600, 1e-3) << "follows the finger along x only";
  EXPECT_FLOAT_EQ(f.harness.object("Canvas/Panel/Content").transform().localPosition().y, 0);

  // Moving 2000 would lead to -2600. The content stops at -1500, where its right edge, -1500 +
  // 1800 = 300, meets the panel's. The press is inside the panel and the drag goes on after
  // leaving it.
  drag(f, canvasPixel(250, 0), canvasPixel(-1750, 0));
  EXPECT_NEAR(contentX(f), -1500, 1e-3) << "stops at the right end";
  // From -1500 this would lead to 500, but the left edge may not pass the panel's own at -300.
  drag(f, canvasPixel(-250, 0), canvasPixel(1750, 0));
  EXPECT_NEAR(contentX(f), -300, 1e-3) << "stops at the left end";

  // Switched off in the middle of a drag (as the drag controller does when it picks an item).
  f.harness.press(canvasPixel(200, 0));
  // These first 100 still scroll, from -300 to -400. The next 300 come after the switch and are
  // dropped.
  f.harness.move(canvasPixel(100, 0));
  scroll.horizontal = false;
  f.harness.move(canvasPixel(-200, 0));
  f.harness.release();
  EXPECT_NEAR(contentX(f), -400, 1e-3);
}

TEST(ScrollRect, ScrollingCancelsTheClickButATapStillClicks) {
  UiFixture f;
  f.add(kPanel);
  int clicks = 0;
  f.harness.component<Button>("Canvas/Panel/Content/Item1").addListener([&] { ++clicks; });
  // Item1 spans x 0 to 300 and moves 50 left with the finger, so the release at 100 is still over
  // it. Only the scrolling can have cancelled the click.
  drag(f, canvasPixel(150, 0), canvasPixel(100, 0));
  EXPECT_EQ(clicks, 0) << "the drag scrolled";
  // The content has stayed scrolled, and x 100 is still on Item1, now at -50 to 250.
  f.harness.tap(canvasPixel(100, 0));
  EXPECT_EQ(clicks, 1);
}

TEST(ScrollRect, ClipsItsContentToTheViewportForDrawingAndHits) {
  UiFixture f;
  f.attachRenderer();
  f.add(kPanel);
  auto* router = f.harness.world().system<UiPointerRouter>();
  Graphic* inside = router->hit(canvasPixel(-150, 0));
  ASSERT_NE(inside, nullptr);
  EXPECT_EQ(inside->gameObject().name, "Item0");
  // Item2 is centred at -300 + 750 = 450, while the panel ends at x 300.
  EXPECT_EQ(router->hit(canvasPixel(450, 0)), nullptr) << "Item2 lies outside the viewport";

  auto red = f.pixel(canvasPixel(-150, 0));
  EXPECT_EQ(red[0], 255);
  auto outside = f.pixel(canvasPixel(450, 0));
  // The background colour shows where Item2 would otherwise be drawn in blue.
  EXPECT_EQ(outside, (std::array<int, 3>{135, 206, 240})) << "clipped away";
}

}  // namespace
}  // namespace engine
