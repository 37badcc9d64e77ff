// Camera — the orthographic view of a scene. The main camera is the object tagged
// "MainCamera". It shows `orthographicSize` × 2 world units of height (10 by default),
// which is the 1080 uiUnits of the reference canvas: 108 uiUnits per world unit.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/ReflectionFwd.h"

namespace engine {

inline constexpr float kUiUnitsPerWorldUnit = 108;

class Camera : public Component {
 public:
  float orthographicSize = 5;  // half the visible height, worldUnits
  Color background{0.55f, 0.8f, 0.95f, 1};

  // The camera of the object tagged "MainCamera" in the current world, or nullptr.
  static Camera* main();

  // Screen pixel (y down, window of the given size) → world point, through the letterbox.
  Vec2 screenToWorld(Vec2 screen, int screenWidth, int screenHeight) const;
  Vec2 worldToScreen(Vec2 world, int screenWidth, int screenHeight) const;
  // Canvas point (uiUnits, origin at the centre, y up) ↔ world point.
  Vec2 canvasToWorld(Vec2 canvas) const;
  Vec2 worldToCanvas(Vec2 world) const;
  // Screen pixel ↔ canvas point (uiUnits, origin at the centre, y up).
  static Vec2 screenToCanvas(Vec2 screen, int screenWidth, int screenHeight);
  static Vec2 canvasToScreen(Vec2 canvas, int screenWidth, int screenHeight);

  static void reflect(TypeInfo<Camera>& t);
};

}  // namespace engine
