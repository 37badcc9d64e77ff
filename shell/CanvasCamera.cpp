/*
 * Finds the camera by tag and hands it to the overlay's canvas, if it has one.
 */
#include "shell/CanvasCamera.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

engine::Camera* bindCanvasToMainCamera(engine::GameObject& overlay) {
  engine::GameObject* holder = engine::world().findWithTag("MainCamera");
  engine::Camera* camera = holder ? holder->getComponent<engine::Camera>() : nullptr;
  // A missing camera is assigned too, as nullptr.
  if (auto* canvas = overlay.getComponent<engine::Canvas>()) canvas->worldCamera = camera;
  return camera;
}
