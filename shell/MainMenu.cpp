#include "shell/MainMenu.h"

#include "engine/core/Reflection.h"
#include "engine/core/WorldSlot.h"
#include "engine/input/Input.h"
#include "play/MotionSettings.h"

namespace {
constexpr float kGlowDegreesPerFrame = -1;
}  // namespace

namespace {
// Whether this run has greeted the child.
struct Greeted {
  bool done = false;
};
TOVENDALE_WORLD_SLOT(Greeted);
}  // namespace

void MainMenu::start() {
  engine::input().setMultiTouchEnabled(false);
  bool& greeted = engine::worldSlot<Greeted>().done;
  if (greeted) return;
  welcomeSound->play();
  greeted = true;
}

void MainMenu::update() {
  // A fixed step per frame, not per second: the glows turn faster on faster screens.
  const float step = MotionSettings::turnStep(kGlowDegreesPerFrame);
  for (auto& g : glow) {
    engine::Transform& t = g->transform();
    t.setLocalRotation(t.localRotation() + step);
  }
}

void MainMenu::reflect(engine::TypeInfo<MainMenu>& t) {
  t.field("glow", &MainMenu::glow).field("welcomeSound", &MainMenu::welcomeSound);
}

TOVENDALE_COMPONENT(MainMenu);
