#include <gtest/gtest.h>

#include <string>

#include "engine/core/Reflection.h"
#include "engine/input/ModalPanel.h"
#include "engine/testing/Harness.h"

namespace engine {

// A panel that opens on request and counts the back presses it took; the scene probe counts
// those left for the scene, from an update that may run before or after the panels'.
class BackPanelProbe : public ModalPanel {
 public:
  bool open = false;
  int taken = 0;
  void Open() {
    open = true;
    raiseModal();
  }
  bool modalOpen() const override { return open; }
  void back() override {
    ++taken;
    open = false;
  }
  static void reflect(TypeInfo<BackPanelProbe>&) {}
};
TOVENDALE_COMPONENT(BackPanelProbe);

class SceneBackProbe : public Behaviour {
 public:
  int taken = 0;
  void update() override {
    if (input().backLeftForScene()) ++taken;
  }
  static void reflect(TypeInfo<SceneBackProbe>&) {}
};
TOVENDALE_COMPONENT(SceneBackProbe);

namespace {

using testing::Harness;

// The scene's probe sits both first and last, so that whichever updates first, a press a
// panel took never reaches it.
constexpr const char* kScene = R"({"objects": [
  {"name": "SceneFirst", "SceneBackProbe": {}},
  {"name": "Low", "BackPanelProbe": {}},
  {"name": "High", "BackPanelProbe": {}},
  {"name": "SceneLast", "SceneBackProbe": {}}]})";

struct Probes {
  Harness& h;
  BackPanelProbe& low() { return h.component<BackPanelProbe>("Low"); }
  BackPanelProbe& high() { return h.component<BackPanelProbe>("High"); }
  int scene() {
    return h.component<SceneBackProbe>("SceneFirst").taken + h.component<SceneBackProbe>("SceneLast").taken;
  }
};

TEST(BackKeyRouter, TheLastOpenedPanelTakesTheKeyThenTheOneUnderItThenTheScene) {
  Harness h;
  h.addObjects(kScene);
  Probes p{h};
  // Opened in the other order than they stand in the scene: rank, not position, decides.
  p.high().Open();
  p.low().Open();
  h.key(Key::Escape);
  EXPECT_EQ(p.low().taken, 1);
  EXPECT_EQ(p.high().taken, 0);
  EXPECT_EQ(p.scene(), 0);
  h.key(Key::Escape);
  EXPECT_EQ(p.high().taken, 1);
  EXPECT_EQ(p.scene(), 0) << "the panel closing on the press leaves nothing for the scene";
  h.key(Key::Escape);
  EXPECT_EQ(p.scene(), 2) << "with no panel open each scene owner sees the press once";
  EXPECT_EQ(p.low().taken + p.high().taken, 2);
}

TEST(BackKeyRouter, AnInactivePanelTakesNothing) {
  Harness h;
  h.addObjects(kScene);
  Probes p{h};
  p.high().Open();
  h.object("High").setActive(false);
  h.key(Key::Escape);
  EXPECT_EQ(p.high().taken, 0);
  EXPECT_EQ(p.scene(), 2);
}

}  // namespace
}  // namespace engine
