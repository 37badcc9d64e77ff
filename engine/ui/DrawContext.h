// DrawContext — what a drawable part gets during the draw traversal: the renderer, the
// sprite library and the view that maps world points onto the renderer's canvas.
//
// The renderer's canvas is the 1920 × 1080 reference canvas in uiUnits, origin top-left,
// y down. The view is the main camera's (a camera at the origin showing 10 world units
// of height when the scene has none).
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

class Camera;
class Transform;

// The visible part of the world: its centre and scale.
struct View {
  Vec2 centre;             // worldUnits
  float uiPerWorld = 108;  // canvas uiUnits per world unit

  // The view of `camera`, or the default view when it is null.
  static View of(const Camera* camera);
  // Renderer canvas point (uiUnits, top-left origin, y down) of a world point, and back.
  Vec2 toCanvas(Vec2 world) const;
  Vec2 toWorld(Vec2 canvas) const;
};

// A part of the UI drawn raised off the page (the thing under the finger): at draw time
// only, every quad of the subtree grows by `scale` about `pivot` and moves up by `raise`.
struct Lift {
  const Transform* root = nullptr;  // none: nothing is lifted
  Vec2 pivot;                       // renderer canvas point, uiUnits
  float scale = 1;
  float raise = 0;  // uiUnits, upwards on the screen

  bool covers(const Transform& t) const;
  SpriteQuad apply(SpriteQuad q) const;
  CanvasRect apply(CanvasRect r) const;
};

struct DrawContext {
  Renderer& renderer;
  const SpriteLibrary& sprites;
  View view;
  Lift lift;

  // The sprite called `name`, or nullptr (a missing name is logged once).
  const SpriteDesc* sprite(const std::string& name) const;
  // A quad covering the local rectangle (uiUnits in the transform's space, left/bottom
  // corner and size, y up) of `t`, with its world rotation and scale (and the lift).
  SpriteQuad quad(const Transform& t, Vec2 localMin, Vec2 localSize) const;
  // Axis-aligned renderer canvas box around the same local rectangle.
  CanvasRect box(const Transform& t, Vec2 localMin, Vec2 localSize) const;
};

// The 8-bit form of a colour.
Rgba8 toRgba8(Color c);

}  // namespace engine
