// Letterbox — maps the 1920 × 1080 reference canvas into an output of any size.
//
// The canvas keeps its aspect: it is scaled by height whenever the output is 16:9 or
// wider (black bars left and right) and by width when narrower (bars top and bottom),
// so nothing placed on the canvas is ever cropped. Canvas space: x right, y down,
// origin at the top-left corner, in uiUnits; output space in pixels.
#pragma once

#include "engine/core/CanvasSize.h"

namespace engine {

struct Letterbox {
  float scale = 1;                                   // output pixels per uiUnit
  int x = 0, y = 0;                                  // top-left of the canvas in output pixels
  int width = kCanvasWidth, height = kCanvasHeight;  // canvas size in output pixels

  // The fit of the canvas into an output of outputWidth × outputHeight pixels.
  static Letterbox fit(int outputWidth, int outputHeight);
  // Output pixel position of a canvas point (uiUnits).
  float toOutputX(float canvasX) const { return x + canvasX * scale; }
  float toOutputY(float canvasY) const { return y + canvasY * scale; }
  // Canvas point (uiUnits) under an output pixel position, e.g. the pointer.
  float toCanvasX(float outputX) const { return (outputX - x) / scale; }
  float toCanvasY(float outputY) const { return (outputY - y) / scale; }
};

}  // namespace engine
