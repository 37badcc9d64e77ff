/*
 * Fits the canvas into an output by the smaller of two scales.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

Letterbox Letterbox::fit(int outputWidth, int outputHeight) {
  assert(outputWidth > 0 && outputHeight > 0);
  Letterbox box;
  box.scale = std::min(float(outputWidth) / kCanvasWidth, float(outputHeight) / kCanvasHeight);
  // An output of 1366 × 768 gives scale 0.7111, width 1365 and x 0: the odd pixel falls right.
  box.width = std::min(outputWidth, int(std::lround(kCanvasWidth * box.scale)));
  box.height = std::min(outputHeight, int(std::lround(kCanvasHeight * box.scale)));
  box.x = (outputWidth - box.width) / 2;
  box.y = (outputHeight - box.height) / 2;
  return box;
}

}  // namespace engine
