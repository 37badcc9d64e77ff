/*
 * Lays a screen-space root canvas over its camera's view by rewriting the canvas's own transform.
 * Placement runs on awake and on enable, then again with each layout pass, so it follows a camera
 * that moves or zooms. The point conversions read only that transform, so they match the view as
 * of the last placement.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/CanvasSize.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/Letterbox.h"
#include "engine/ui/DrawContext.h"

namespace engine {

namespace {

// The tolerance grows with the size of b: 0.00001 up to 1, but 0.01 at 1000.
bool near(float a, float b) { return std::fabs(a - b) <= 1e-5f * std::max(1.0f, std::fabs(b)); }
bool near(Vec2 a, Vec2 b) { return near(a.x, b.x) && near(a.y, b.y); }

}  // namespace

Camera* Canvas::camera() const {
  // A world-space canvas gets no fallback to the main camera, so this may be null.
  if (renderMode == RenderMode::WorldSpace) return worldCamera.get();
  if (renderMode == RenderMode::ScreenSpaceCamera && worldCamera) return worldCamera.get();
  return Camera::main();
}

bool Canvas::isRoot() const {
  Transform* p = transform().parent();
  // The search starts at the parent because getComponentInParent also looks at the object it is
  // called on, which would find this canvas itself.
  return !p || !p->gameObject().getComponentInParent<Canvas>();
}

void Canvas::place() {
  if (renderMode == RenderMode::WorldSpace || !isRoot()) return;
  View view = View::of(camera());
  Transform& t = transform();
  // Each setter runs only on a real difference, so rounding noise does not rewrite the transform
  // every frame. The canvas keeps its own z.
  if (!near(t.position().xy(), view.centre)) t.setPosition(Vec3(view.centre, t.position().z));
  if (t.rotation() != 0) t.setRotation(0);
  float worldPerUi = 1 / view.uiPerWorld;
  Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3::one();
  // Dividing by the parent's scale cancels it: under a parent scaled by 2, 1/108 becomes 1/216
  // locally. A parent scaled to zero gives 0 instead of a division by zero.
  Vec3 scale{parentScale.x ? worldPerUi / parentScale.x : 0, parentScale.y ? worldPerUi / parentScale.y : 0, 1};
  if (!near(t.localScale().xy(), scale.xy())) t.setLocalScale(scale);
  if (!t.hasRect() || t.size() != Vec2{kCanvasWidth, kCanvasHeight}) t.setSize({kCanvasWidth, kCanvasHeight});
  if (t.pivot() != Vec2{0.5f, 0.5f}) t.setPivot({0.5f, 0.5f});
}

Vec2 Canvas::canvasToWorld(Vec2 canvas) const { return transform().transformPoint(canvas); }
Vec2 Canvas::worldToCanvas(Vec2 world) const { return transform().inverseTransformPoint(world); }

long long Canvas::drawKey() const {
  long long layer = renderMode == RenderMode::ScreenSpaceOverlay ? 1 : 0;
  // Adding 2^31 moves any int order into 0..2^32 - 1, which stays below the layer bit at 2^33.
  // Even the lowest overlay order therefore beats the highest order of the other modes.
  return (layer << 33) + (static_cast<long long>(sortingOrder) + (1ll << 31));
}

void Canvas::awake() { place(); }
void Canvas::onEnable() { place(); }

void Canvas::reflect(TypeInfo<Canvas>& t) {
  t.field("renderMode", &Canvas::renderMode)
      .field("worldCamera", &Canvas::worldCamera)
      .field("sortingOrder", &Canvas::sortingOrder);
}

TOVENDALE_COMPONENT(Canvas);

}  // namespace engine
