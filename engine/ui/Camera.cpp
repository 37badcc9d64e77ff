/*
 * Finds the scene's main camera and converts points between screen pixels, canvas uiUnits and the
 * world. Screen conversions go through the letterbox fitted to the window size passed in. The
 * world conversions chain through canvas space, so the camera's position and size enter only in
 * canvasToWorld and worldToCanvas.
 */
#include "engine/ui/Camera.h"

#include "engine/core/CanvasSize.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/Letterbox.h"

namespace engine {

// An object with the tag but no Camera does not end the walk; the first one in world order that
// has both wins.
Camera* Camera::main() {
  if (!World::exists()) return nullptr;
  // Called several times a frame: a walk, not a list.
  for (GameObject* go : World::current().objects())
    if (go->tag == "MainCamera" && go->activeInHierarchy() && !go->destroyRequested())
      if (auto* c = go->getComponent<Camera>()) return c;
  return nullptr;
}

// A size of 10 shows 20 world units of height, so this gives 1080 / 20 = 54.
static float uiPerWorld(const Camera& c) { return kCanvasHeight / (2 * c.orthographicSize); }

Vec2 Camera::canvasToWorld(Vec2 canvas) const { return transform().position().xy() + canvas / uiPerWorld(*this); }

Vec2 Camera::worldToCanvas(Vec2 world) const { return (world - transform().position().xy()) * uiPerWorld(*this); }

Vec2 Camera::screenToCanvas(Vec2 screen, int w, int h) {
  Letterbox lb = Letterbox::fit(w, h);
  // The letterbox measures from the top left with y down, hence the shift by half the canvas and
  // the flipped y: its (0, 0) becomes (-960, 540).
  return {lb.toCanvasX(screen.x) - kCanvasWidth / 2.0f, kCanvasHeight / 2.0f - lb.toCanvasY(screen.y)};
}

Vec2 Camera::canvasToScreen(Vec2 canvas, int w, int h) {
  Letterbox lb = Letterbox::fit(w, h);
  return {lb.toOutputX(canvas.x + kCanvasWidth / 2.0f), lb.toOutputY(kCanvasHeight / 2.0f - canvas.y)};
}

Vec2 Camera::screenToWorld(Vec2 screen, int w, int h) const { return canvasToWorld(screenToCanvas(screen, w, h)); }
Vec2 Camera::worldToScreen(Vec2 world, int w, int h) const { return canvasToScreen(worldToCanvas(world), w, h); }

void Camera::reflect(TypeInfo<Camera>& t) {
  t.field("orthographicSize", &Camera::orthographicSize).range(0.01, 1e6).field("background", &Camera::background);
}

TOVENDALE_COMPONENT(Camera);

}  // namespace engine
