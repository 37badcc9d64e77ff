#include "shell/MainMenu.h"

#include "engine/core/Reflection.h"
#include "engine/input/Input.h"

int MainMenu::playSound = 0;

void MainMenu::start() {
  engine::input().setMultiTouchEnabled(false);
  if (playSound != 0) return;
  welcomeSound->play();
  ++playSound;
}

void MainMenu::update() {
  // A fixed step per frame, not per second: the glows turn faster on faster screens.
  for (auto& g : glow) {
    engine::Transform& t = g->transform();
    t.setLocalRotation(t.localRotation() - 1.0f);
  }
}

void MainMenu::reflect(engine::TypeInfo<MainMenu>& t) {
  t.field("glow", &MainMenu::glow).field("welcomeSound", &MainMenu::welcomeSound);
}

TOVENDALE_COMPONENT(MainMenu);
