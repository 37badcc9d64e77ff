/*
 * Draws small scenes through the UI into a headless renderer and checks the colour at chosen
 * canvas points. Each test attaches the renderer before adding its objects, because add steps the
 * harness once and that step draws the first frame. After a later change the harness must step
 * again, since pixels are read from the last drawn frame. Points are given from the canvas centre
 * with y up, and canvasPixel turns them into top-left pixels. The last test counts presented
 * frames instead of looking at colours.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ui/Image.h"
#include "engine/ui/RenderSystem.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using testing::canvasPixel;
using testing::UiFixture;
using Rgb = std::array<int, 3>;

// The camera background set by the fixture, #87cef0, in decimal.
const Rgb kSky{135, 206, 240};

void expectColour(const UiFixture& f, Vec2 at, Rgb want, const char* what) {
  Rgb got = f.pixel(at);
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(got[i], want[i], 3) << what << ": got " << got[0] << "," << got[1] << "," << got[2];
}

// "Top" is listed first but has the higher sorting order; inside "Bottom" the later
// sibling (half-transparent blue) covers the earlier one (green).
constexpr const char* kLayers = R"(
  {"name": "Top", "Canvas": {"sortingOrder": 5},
   "children": [{"name": "Red", "size": [200, 200], "Image": {"color": "#ff0000"}}]},
  {"name": "Bottom", "Canvas": {"sortingOrder": 0},
   "children": [
     {"name": "Yellow", "size": [400, 400], "Image": {"color": "#ffff00"}},
     {"name": "Green", "pos": [-600, 0], "size": [200, 200], "Image": {"color": "#00ff00"}},
     {"name": "Blue", "pos": [-450, 0], "size": [200, 200], "Image": {"color": "#0000ff80"}},
     {"name": "Hidden", "pos": [600, 0], "size": [200, 200], "Image": {"color": "#ff00ff", "shown": false}},
     {"name": "Bar", "pos": [0, 400], "size": [400, 50],
      "Image": {"color": "#000000", "filled": true, "fillMethod": "Horizontal", "fillAmount": 0.25}}
   ]})";

TEST(Draw, CanvasesBySortingOrderSiblingsInHierarchyOrderWithOpacity) {
  UiFixture f;
  f.attachRenderer();
  f.add(kLayers);
  expectColour(f, canvasPixel(0, 0), {255, 0, 0}, "the higher canvas is on top");
  expectColour(f, canvasPixel(150, 0), {255, 255, 0}, "the lower canvas shows around it");
  // Green spans x -700 to -500 and blue -550 to -350, so -520 lies in the overlap. Blue's alpha
  // 0x80 is about 0.502, which leaves green 255 * 0.498, about 127.
  expectColour(f, canvasPixel(-520, 0), {0, 128, 127}, "half blue over green");
  // Blue without green beneath it: the sky's 135, 206, 240 at 0.498 plus blue at 0.502 gives about
  // 67, 103, 248.
  expectColour(f, canvasPixel(-380, 0), {68, 103, 248}, "half blue over the sky");
  expectColour(f, canvasPixel(-650, 0), {0, 255, 0}, "green alone");
  expectColour(f, canvasPixel(600, 0), kSky, "a hidden image draws nothing");
  expectColour(f, canvasPixel(0, -300), kSky, "background");
}

TEST(Draw, FilledImageAtAQuarterDrawsItsLeftQuarter) {
  UiFixture f;
  f.attachRenderer();
  f.add(kLayers);
  // The bar runs from x -200 to 200, so a quarter ends at -100; the points at -110 and -90 sit
  // just either side of that edge.
  expectColour(f, canvasPixel(-190, 400), {0, 0, 0}, "inside the first quarter");
  expectColour(f, canvasPixel(-110, 400), {0, 0, 0}, "still inside");
  expectColour(f, canvasPixel(-90, 400), kSky, "past the quarter");
  expectColour(f, canvasPixel(150, 400), kSky, "the empty part");

  // An amount of 5 must act as 1: the bar is filled up to its right end at 200.
  f.harness.component<Image>("Bottom/Bar").setFillAmount(5);
  f.harness.step();
  expectColour(f, canvasPixel(190, 400), {0, 0, 0}, "clamped to full");
}

TEST(Draw, ShowingAndFadingChangeOnlyTheDrawing) {
  UiFixture f;
  f.attachRenderer();
  f.add(kLayers);
  auto& red = f.harness.component<Image>("Top/Red");
  red.shown = false;
  f.harness.step();
  expectColour(f, canvasPixel(0, 0), {255, 255, 0}, "hidden red shows the yellow below");
  EXPECT_TRUE(red.gameObject().activeInHierarchy());

  // Shown again first, so that opacity alone accounts for the yellow seen next.
  red.shown = true;
  red.setOpacity(0);
  f.harness.step();
  expectColour(f, canvasPixel(0, 0), {255, 255, 0}, "fully faded");

  f.harness.object("Bottom").setActive(false);
  f.harness.step();
  // Red reaches only to x = 100, so at 150 nothing but the Bottom canvas could cover the sky.
  expectColour(f, canvasPixel(150, 0), kSky, "a deactivated canvas draws nothing");
}

// The carried square lies under a later sibling and under a higher canvas; lifted, it is
// drawn above both, and dropped it goes back to its place in the order.
TEST(Draw, WhatTheFingerHoldsIsDrawnAboveEverything) {
  UiFixture f;
  f.attachRenderer();
  f.add(R"(
    {"name": "Room", "Canvas": {"sortingOrder": 0},
     "children": [
       {"name": "Items", "children": [{"name": "Carried", "size": [200, 200], "Image": {"color": "#ff0000"}}]},
       {"name": "Ropes", "size": [300, 300], "Image": {"color": "#0000ff"}}]},
    {"name": "Overlay", "Canvas": {"sortingOrder": 5},
     "children": [{"name": "Bar", "pos": [0, -60], "size": [400, 60], "Image": {"color": "#00ff00"}}]})");
  expectColour(f, canvasPixel(0, 0), {0, 0, 255}, "lying, under the later sibling");

  auto* render = f.harness.world().system<RenderSystem>();
  render->setLifted(&f.harness.object("Room/Items/Carried"));
  f.harness.step();
  expectColour(f, canvasPixel(0, 0), {255, 0, 0}, "carried, above the later sibling");
  // The bar covers y -90 to -30 and the carried square -100 to 100, so both claim this point and
  // the lifted one must win.
  expectColour(f, canvasPixel(0, -60), {255, 0, 0}, "carried, above the higher canvas");
  // x = 130 is outside the carried square, which ends at 100, but inside Ropes, which ends at 150.
  expectColour(f, canvasPixel(130, 0), {0, 0, 255}, "the rest of the room is unchanged");

  render->setLifted(nullptr);
  f.harness.step();
  expectColour(f, canvasPixel(0, 0), {0, 0, 255}, "let go, back under the sibling");
}

TEST(Draw, WhenNotEveryFrameIsDrawnOnlyFramesAskedForAre) {
  UiFixture f;
  f.attachRenderer();
  f.add(kLayers);
  auto& render = *f.harness.world().system<RenderSystem>();
  int presented = 0;
  // Set after add, so the frame drawn there is not counted.
  render.setBeforePresent([&](Renderer&) { ++presented; });
  render.setDrawEveryFrame(false);
  f.harness.step(5);
  EXPECT_EQ(presented, 0);
  render.requestFrame();
  // Three steps but one request: the request is used up by the first frame drawn.
  f.harness.step(3);
  EXPECT_EQ(presented, 1) << "one asked-for frame";
  CapturedImage shot;
  // The picture arrives through the callback during a later step, so shot is filled only after
  // stepping.
  EXPECT_TRUE(render.captureNextFrame([&](CapturedImage image) { shot = std::move(image); }));
  f.harness.step(2);
  EXPECT_EQ(presented, 2) << "a capture draws its frame";
  EXPECT_EQ(shot.width, 1920);
  // The callback refers to the local presented, which is destroyed before the fixture; clearing it
  // leaves no dangling reference behind.
  render.setBeforePresent({});
}

}  // namespace
}  // namespace engine
