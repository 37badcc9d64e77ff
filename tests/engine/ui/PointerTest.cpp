/*
 * Checks which image receives the pointer when several overlap. The harness feeds presses and
 * releases to the router, which picks one object, and the probes on the images count what reaches
 * them. Every image carries a probe, so the tests can also show that the others received nothing.
 * Canvas order is decided first, then sibling order, and images that are hidden, collapsed or not
 * raycast targets are passed over.
 */
#include <gtest/gtest.h>

#include "engine/core/Reflection.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/UiPointerRouter.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {

// Counts the presses and releases delivered to its own object and keeps the canvas position of the
// latest press.
class PointerProbe : public Component {
 public:
  int downs = 0, ups = 0;
  Vec2 lastCanvas;
  void onPointerDown(const PointerEvent& e) override {
    ++downs;
    lastCanvas = e.canvas;
  }
  void onPointerUp(const PointerEvent& e) override { ++ups; }
};
TOVENDALE_COMPONENT(PointerProbe);

namespace {

using testing::canvasPixel;
using testing::UiFixture;

// Overlapping images: "Under" then "Over" (later sibling), and an overlay canvas "High"
// listed first with a higher sorting order over the right half.
constexpr const char* kStack = R"(
  {"name": "High", "Canvas": {"sortingOrder": 3},
   "children": [{"name": "Cover", "pos": [300, 0], "size": [200, 200], "Image": {}, "PointerProbe": {}}]},
  {"name": "Low", "Canvas": {},
   "children": [
     {"name": "Under", "size": [800, 400], "Image": {}, "PointerProbe": {}},
     {"name": "Over", "size": [200, 200], "Image": {}, "PointerProbe": {}},
     {"name": "Glass", "pos": [-300, 0], "size": [200, 200], "Image": {"raycastTarget": false}, "PointerProbe": {}}
   ]})";

struct HitCase {
  const char* name;
  Vec2 at;
  // Path of the one object that should get both the down and the up.
  const char* receiver;
};

TEST(UiPointer, DownAndUpGoToTheTopmostImageThatTakesThePointer) {
  const HitCase cases[] = {
      {"later sibling on top", canvasPixel(0, 0), "Low/Over"},
      {"earlier sibling where nothing covers it", canvasPixel(-150, 150), "Low/Under"},
      {"higher canvas wins although listed first", canvasPixel(300, 0), "High/Cover"},
      {"an image that takes no pointer lets it through", canvasPixel(-300, 0), "Low/Under"},
  };
  for (const HitCase& c : cases) {
    UiFixture f;
    f.add(kStack);
    f.harness.press(c.at);
    // Compares addresses, so it must be this very object. It is read while the pointer is still
    // held.
    EXPECT_EQ(f.harness.world().system<UiPointerRouter>()->pressedObject(), &f.harness.object(c.receiver)) << c.name;
    f.harness.move(canvasPixel(900, 500));  // released elsewhere: up still goes to the pressed image
    f.harness.release();
    for (const char* path : {"High/Cover", "Low/Under", "Low/Over", "Low/Glass"}) {
      auto& probe = f.harness.component<PointerProbe>(path);
      // Glass is never a receiver, so its counts must stay at 0 even when the press lands on it.
      int want = std::string(path) == c.receiver ? 1 : 0;
      EXPECT_EQ(probe.downs, want) << c.name << " / " << path;
      EXPECT_EQ(probe.ups, want) << c.name << " / " << path;
    }
  }
}

TEST(UiPointer, EventCarriesTheCanvasPositionAndHiddenImagesAreNotHit) {
  UiFixture f;
  f.add(kStack);
  f.harness.tap(canvasPixel(-150, 150));
  auto& under = f.harness.component<PointerProbe>("Low/Under");
  // The event reports uiUnits measured from the canvas centre, the same units the content uses,
  // not screen pixels.
  EXPECT_NEAR(under.lastCanvas.x, -150, 1e-2);
  EXPECT_NEAR(under.lastCanvas.y, 150, 1e-2);

  f.harness.component<Image>("Low/Over").shown = false;
  // Over spans x -100 to 100 and would take this press if it were shown; Under lies beneath it and
  // gets its second one.
  f.harness.tap(canvasPixel(0, 0));
  EXPECT_EQ(under.downs, 2) << "the hidden image lets the press through";
  EXPECT_EQ(f.harness.component<PointerProbe>("Low/Over").downs, 0);

  // Scaled to nothing on one axis, the cover is hit nowhere, not even at its own centre.
  f.harness.object("High/Cover").transform().setLocalScale({1, 0, 1});
  // Under reaches to x 400, so this press falls through to it as its third, and the next tap makes
  // four.
  f.harness.tap(canvasPixel(300, 0));
  f.harness.tap(canvasPixel(-150, 150));
  EXPECT_EQ(f.harness.component<PointerProbe>("High/Cover").downs, 0);
  EXPECT_EQ(under.downs, 4) << "a collapsed image lets the press through everywhere";
}

}  // namespace
}  // namespace engine
