/*
 * Outlives scene loads, so update() rebinds the canvas to the main camera each time, but places
 * the trophy only when the scene name has changed.
 */
#include "shell/AchievementsOverlayCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "shell/CanvasCamera.h"

void AchievementsOverlayCanvas::start() { engine::world().dontDestroyOnLoad(gameObject()); }

void AchievementsOverlayCanvas::update() {
  cam = bindCanvasToMainCamera(gameObject());
  if (placedFor_ != engine::world().sceneName()) placeButtons();
}

bool AchievementsOverlayCanvas::hasButton(std::string_view name) {
  return transform().find(std::string(name)) != nullptr;
}

void AchievementsOverlayCanvas::placeButtons() {
  // Noted before the early return, so a missing trophy is not searched for again until the next
  // scene.
  placedFor_ = engine::world().sceneName();
  engine::Transform* trophy = transform().find("Trophy");
  if (!trophy) return;
  // Captured once, before the first move; later scenes without a place of their own return to it.
  if (!trophyHome_) trophyHome_ = trophy->localPosition();
  engine::Vec3 at = *trophyHome_;
  if (engine::GameObject* places = engine::find("OverlayPlaces"))
    if (engine::Transform* place = places->transform().find("Trophy"))
      at = {place->localPosition().x, place->localPosition().y, at.z};
  trophy->setLocalPosition(at);
}

void AchievementsOverlayCanvas::reflect(engine::TypeInfo<AchievementsOverlayCanvas>&) {}

TOVENDALE_COMPONENT_NAMED(AchievementsOverlayCanvas, "Dont_Destroy1");
