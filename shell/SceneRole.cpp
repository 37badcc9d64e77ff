#include "shell/SceneRole.h"

#include "characters/DragAndDropPelmo.h"
#include "engine/core/World.h"
#include "shell/LoadingHandeler_Kiv.h"
#include "shell/MainMenu.h"
#include "shell/Splash.h"

SceneRoleKind SceneRole::of(const engine::World& world) {
  if (world.findObjectOfType<Splash>(true)) return SceneRoleKind::Splash;
  if (world.findObjectOfType<MainMenu>(true)) return SceneRoleKind::Menu;
  if (world.findObjectOfType<LoadingHandeler_Kiv>(true)) return SceneRoleKind::Loading;
  if (world.sceneName() == kTownMap) return SceneRoleKind::TownMap;
  if (world.findObjectOfType<DragAndDropPelmo>(true)) return SceneRoleKind::Place;
  return SceneRoleKind::Other;
}
