#include "shell/MainMenu.h"

#include "engine/anim/CalmMotion.h"
#include "engine/core/Reflection.h"
#include "engine/input/Input.h"
#include "play/MotionSettings.h"

namespace {
// Degrees a frame; calm motion turns them half as fast.
constexpr float kGlowStep = 1.0f;
constexpr float kCalmGlowStep = kGlowStep * engine::kCalmSpeed;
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
  const float step = MotionSettings::calm() ? kCalmGlowStep : kGlowStep;
  for (auto& g : glow) {
    engine::Transform& t = g->transform();
    t.setLocalRotation(t.localRotation() - step);
  }
}

void MainMenu::reflect(engine::TypeInfo<MainMenu>& t) {
  t.field("glow", &MainMenu::glow).field("welcomeSound", &MainMenu::welcomeSound);
}

TOVENDALE_COMPONENT(MainMenu);
