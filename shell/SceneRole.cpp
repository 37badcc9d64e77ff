/*
 * Finds the role by looking for one telling object after another; the first match wins, so the
 * order of the tests is part of the answer.
 */
#include "shell/SceneRole.h"

#include "characters/DragController.h"
#include "engine/core/World.h"
#include "shell/LoadingHandler.h"
#include "shell/MainMenu.h"
#include "shell/Splash.h"

SceneRoleKind SceneRole::of(const engine::World& world) {
  if (world.findObjectOfType<Splash>(true)) return SceneRoleKind::Splash;
  if (world.findObjectOfType<MainMenu>(true)) return SceneRoleKind::Menu;
  if (world.findObjectOfType<LoadingHandler>(true)) return SceneRoleKind::Loading;
  // The map goes by its name and is tested before the drag controller, so one on the map would not
  // make it a Place.
  if (world.sceneName() == kTownMap) return SceneRoleKind::TownMap;
  if (world.findObjectOfType<DragController>(true)) return SceneRoleKind::Place;
  return SceneRoleKind::Other;
}
