// Geometry — sizes and rectangles on the reference canvas, in uiUnits.
#pragma once

namespace engine {

struct UiSize {
  float width = 0, height = 0;  // uiUnits
};

// An axis-aligned rectangle on the canvas: top-left corner and size, uiUnits (y down).
struct CanvasRect {
  float x = 0, y = 0, width = 0, height = 0;
};

}  // namespace engine

namespace engine {

struct PixelSize {
  int width = 0, height = 0;  // output pixels
};

// How a sprite's picture repeats as it turns: after periodDegrees (0: it looks the same at
// every angle; 360: no repeat), about a centre lying centreBelowPixels below its box's centre.
struct TurnSymmetry {
  float periodDegrees = 360;
  float centreBelowPixels = 0;
};

}  // namespace engine
