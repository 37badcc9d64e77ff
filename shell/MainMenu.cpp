#include "shell/MainMenu.h"

#include "engine/core/Reflection.h"
#include "engine/input/Input.h"
#include "play/MotionSettings.h"

namespace {
constexpr float kGlowDegreesPerFrame = -1;
}  // namespace

int MainMenu::playSound = 0;

void MainMenu::start() {
  engine::input().setMultiTouchEnabled(false);
  if (playSound != 0) return;
  welcomeSound->play();
  ++playSound;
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
