/*
 * Steps one level back through the scenes when Escape is released, unless the parental gate claims
 * the key: index 3, say, goes to the town map (2), and the town map to the main menu (1).
 */
#include "services/BackKey.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "services/ParentalGate.h"

namespace {
constexpr int kSplash = 0, kMainMenu = 1, kTownMap = 2, kLoadingScreen = 4;
}

void BackKey::update() {
  if (!engine::input().keyReleasedThisFrame(engine::Key::Escape)) return;
  if (ParentalGate::instance && ParentalGate::instance->takesBackKey()) return;
  auto& w = engine::world();
  int index = w.sceneIndex();
  if (index == kSplash || index == kMainMenu || index == kLoadingScreen) return;
  w.loadScene(index == kTownMap ? kMainMenu : kTownMap);
}

void BackKey::reflect(engine::TypeInfo<BackKey>&) {}

TOVENDALE_COMPONENT(BackKey);
