/*
 * Checks how a canvas places its children in the world and how that agrees with the camera and the
 * pointer's hit test. A canvas tied to a camera is fitted to that camera's view, so its children
 * get new world positions when the camera moves or zooms, yet stay at the same place on the
 * screen. A world-space canvas uses its own transform instead.
 */
#include <gtest/gtest.h>

#include "engine/input/UiPointerRouter.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using testing::canvasPixel;
using testing::HarnessOptions;
using testing::UiFixture;

constexpr const char* kCanvas = R"(
  {"name": "Canvas", "Canvas": {"renderMode": "ScreenSpaceCamera", "worldCamera": "Main Camera"},
   "children": [{"name": "Box", "pos": [540, -216], "size": [108, 108], "Image": {}}]})";

// Compares with a tolerance, since the positions have gone through several float multiplications
// and divisions.
void expectNear(Vec2 a, Vec2 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

struct WindowCase {
  int width, height;
};

TEST(Canvas, MapsUiUnitsToTheWorldAndTheScreenAtAnyWindowSize) {
  // The second window is not 16:9, so a mapping that ignored the window's shape would fail there.
  for (WindowCase w : {WindowCase{1920, 1080}, WindowCase{1280, 1024}}) {
    HarnessOptions options;
    options.screenWidth = w.width;
    options.screenHeight = w.height;
    UiFixture f(options);
    f.add(kCanvas);
    auto& canvas = f.harness.component<Canvas>("Canvas");
    auto& camera = f.harness.component<Camera>("Main Camera");

    // 108 uiUnits per world unit, centred on the camera.
    expectNear(canvas.canvasToWorld({540, -216}), {5, -2}, "canvas to world");
    expectNear(canvas.worldToCanvas({5, -2}), {540, -216}, "world to canvas");
    expectNear(f.harness.object("Canvas/Box").transform().position().xy(), {5, -2}, "child's world position");
    // The world scale is the size of one uiUnit, here 1/108, so multiplying by the box's 108 units
    // gives 1.
    Vec2 boxWorldSize = f.harness.object("Canvas/Box").transform().lossyScale().xy() * 108;
    expectNear(boxWorldSize, {1, 1}, "the 108-uiUnit box is one world unit wide");

    // The same screen pixel is the same world point for the camera and the pointer's hit test.
    Vec2 screen = f.harness.screenOf(canvasPixel(540, -216));
    expectNear(camera.screenToWorld(screen, w.width, w.height), {5, -2}, "screen to world");
    auto* router = f.harness.world().system<UiPointerRouter>();
    Graphic* hit = router->hit(screen);
    ASSERT_NE(hit, nullptr) << w.width << "x" << w.height;
    EXPECT_EQ(hit->gameObject().name, "Box");
    // The box reaches 54 units from its centre, so 60 is 6 units past its edge.
    EXPECT_EQ(router->hit(f.harness.screenOf(canvasPixel(540 + 60, -216))), nullptr) << "just outside the box";
  }
}

TEST(Canvas, FollowsItsCameraWhenTheCameraMovesOrZooms) {
  UiFixture f;
  f.add(kCanvas);
  auto& camera = f.harness.component<Camera>("Main Camera");
  camera.transform().setPosition({10, 3, -10});
  // The size is half the visible height: 1080 / (2 * 10) = 54. The box therefore lies 540 / 54 =
  // 10 to the right of the camera and 216 / 54 = 4 below it.
  camera.orthographicSize = 10;  // 54 uiUnits per world unit
  // The canvas takes up the camera's new position and size during a step, so the positions are
  // read after it.
  f.harness.step();
  expectNear(f.harness.object("Canvas/Box").transform().position().xy(), {10 + 10, 3 - 4}, "moved with the camera");
  Graphic* hit = f.harness.world().system<UiPointerRouter>()->hit(f.harness.screenOf(canvasPixel(540, -216)));
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->gameObject().name, "Box");
}

TEST(Canvas, WorldSpaceCanvasKeepsItsOwnTransform) {
  UiFixture f;
  f.add(R"({"name": "Sign", "pos": [2, 1], "scale": [0.01, 0.01], "Canvas": {"renderMode": "WorldSpace"},
            "children": [{"name": "Board", "pos": [100, 0], "size": [200, 100], "Image": {}}]})");
  expectNear(f.harness.object("Sign").transform().position().xy(), {2, 1}, "not moved");
  // The board's x is 2 + 100 * 0.01 = 3.
  expectNear(f.harness.object("Sign/Board").transform().position().xy(), {3, 1}, "children through its scale");
}

}  // namespace
}  // namespace engine
