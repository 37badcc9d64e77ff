/*
 * Turns rectangles in a transform's local space into quads and boxes on the renderer's canvas. A
 * point goes from local to world through the transform, then from world to canvas through the
 * view. The lift is applied last, in canvas units, and only to transforms under its root, so the
 * transforms themselves never change.
 */
#include "engine/ui/DrawContext.h"

#include <algorithm>
#include <set>

#include "engine/core/CanvasSize.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Letterbox.h"
#include "engine/ui/Camera.h"

namespace engine {

View View::of(const Camera* camera) {
  if (!camera) return {};
  View v;
  v.centre = camera->transform().position().xy();
  // A size of zero or less keeps the default scale, so toWorld does not divide by zero.
  if (camera->orthographicSize > 0) v.uiPerWorld = kCanvasHeight / (2 * camera->orthographicSize);
  return v;
}

Vec2 View::toCanvas(Vec2 world) const {
  // World y points up and canvas y down, so y is subtracted. In the default view, world (1, 1)
  // lands on (960 + 108, 540 - 108) = (1068, 432).
  return {kCanvasWidth / 2.0f + (world.x - centre.x) * uiPerWorld,
          kCanvasHeight / 2.0f - (world.y - centre.y) * uiPerWorld};
}

Vec2 View::toWorld(Vec2 canvas) const {
  return {centre.x + (canvas.x - kCanvasWidth / 2.0f) / uiPerWorld,
          centre.y + (kCanvasHeight / 2.0f - canvas.y) / uiPerWorld};
}

const SpriteDesc* DrawContext::sprite(const std::string& name) const {
  if (const SpriteDesc* s = sprites.find(name)) return s;
  // Once per name and run, so a missing sprite does not flood the log every frame.
  static std::set<std::string, std::less<>> reported;
  if (reported.insert(name).second) logError("render", "no sprite named '" + name + "'");
  return nullptr;
}

SpriteQuad DrawContext::quad(const Transform& t, Vec2 localMin, Vec2 localSize) const {
  // The quad is positioned by its centre, which stays correct under rotation; size and angle are
  // passed separately.
  Vec2 centre = t.transformPoint(localMin + localSize / 2);
  Vec2 at = view.toCanvas(centre);
  Vec3 scale = t.lossyScale();
  SpriteQuad q;
  q.x = at.x;
  q.y = at.y;
  q.width = localSize.x * scale.x * view.uiPerWorld;
  q.height = localSize.y * scale.y * view.uiPerWorld;
  // Flipping y reverses the sense of a turn, so the angle changes sign.
  q.rotationDegrees = -t.rotation();
  return lift.covers(t) ? lift.apply(q) : q;
}

CanvasRect DrawContext::box(const Transform& t, Vec2 localMin, Vec2 localSize) const {
  // All four corners are mapped because, once rotated, any of them can be the outermost.
  Vec2 corners[4] = {localMin, localMin + Vec2{localSize.x, 0}, localMin + localSize, localMin + Vec2{0, localSize.y}};
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vec2 c : corners) {
    Vec2 p = view.toCanvas(t.transformPoint(c));
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  CanvasRect r{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  return lift.covers(t) ? lift.apply(r) : r;
}

bool Lift::covers(const Transform& t) const { return root && t.isChildOf(*root); }

SpriteQuad Lift::apply(SpriteQuad q) const {
  q.x = pivot.x + (q.x - pivot.x) * scale;
  // With the pivot at y 500, scale 1.06 and raise 26, a quad at y 600 moves to 500 + 106 - 26 =
  // 580. Subtracting moves it up, as y grows downwards.
  q.y = pivot.y + (q.y - pivot.y) * scale - raise;
  q.width *= scale;
  q.height *= scale;
  return q;
}

// Scaling the corner about the pivot and the size by the same factor scales the whole box about
// that pivot.
CanvasRect Lift::apply(CanvasRect r) const {
  return {pivot.x + (r.x - pivot.x) * scale, pivot.y + (r.y - pivot.y) * scale - raise, r.width * scale,
          r.height * scale};
}

Rgba8 toRgba8(Color c) { return toRgba8(c.r, c.g, c.b, c.a); }

}  // namespace engine
