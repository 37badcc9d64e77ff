// Canvas — the root of a UI hierarchy. Its children have rectangles and positions in
// uiUnits (canvas pixels of the 1920 × 1080 reference canvas, origin at the canvas centre,
// y up); the canvas's own transform maps them into the world, so drawing, pointer hit
// tests and physics boxes all go through world transforms alike.
//
// Screen-space canvases place themselves over their camera's view every frame (before the
// physics steps, the input phase and drawing): centred on the camera, scaled by
// 1 / uiUnits-per-world-unit (1/108 for the default camera). The output is letterboxed to
// the reference aspect, scaled by height. World-space canvases keep their own transform.
//
// Canvases draw by sorting order (overlay canvases above all others), equal orders in
// creation order. A canvas inside another canvas is part of that canvas's hierarchy.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Camera.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

template <>
struct EnumNames<RenderMode> {
  static constexpr const char* names[] = {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"};
};

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;  // ScreenSpaceCamera: the camera it faces (the main camera when empty)
  int sortingOrder = 0;     // higher draws on top and is hit first

  // The camera whose view a screen-space canvas covers; nullptr when there is none.
  Camera* camera() const;
  // Moves a screen-space root canvas over its camera's view; no-op for the others.
  void place();
  // Whether no other canvas sits above this one in the hierarchy.
  bool isRoot() const;
  // Canvas point (uiUnits, centre origin, y up) ↔ world point, through this canvas's transform.
  Vec2 canvasToWorld(Vec2 canvas) const;
  Vec2 worldToCanvas(Vec2 world) const;
  // Draw and hit-test precedence: larger is on top.
  long long drawKey() const;

  void awake() override;
  void onEnable() override;
  static void reflect(TypeInfo<Canvas>& t);
};

}  // namespace engine
