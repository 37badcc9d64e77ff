#include "shell/BackKey.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "shell/SceneRole.h"

void BackKey::update() {
  if (!engine::input().backLeftForScene()) return;
  auto& w = engine::world();
  SceneRoleKind role = SceneRole::of(w);
  // The splash waits for nobody; the menu's own back key offers rate-us or the exit question.
  if (role == SceneRoleKind::Splash || role == SceneRoleKind::Menu) return;
  w.loadScene(role == SceneRoleKind::TownMap ? SceneRole::kMainMenu : SceneRole::kTownMap);
}

void BackKey::reflect(engine::TypeInfo<BackKey>&) {}

TOVENDALE_COMPONENT(BackKey);
