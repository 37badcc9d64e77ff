// CanvasSystem — keeps the UI laid out: fits content sizes and places screen-space canvases
// over their cameras before the physics steps, the input phase and drawing.
#pragma once

#include <vector>

#include "engine/core/System.h"

namespace engine {

class Canvas;
class ContentSizeFitter;

class CanvasSystem : public System {
 public:
  int order() const override { return -1000; }
  void fixedStep(float seconds) override { layout(); }
  void input() override { layout(); }
  void render() override { layout(); }

  // Fits content sizes, then places the canvases.
  void layout();

 private:
  // Kept between calls: layout runs several times a frame and allocates nothing.
  std::vector<ContentSizeFitter*> fitters_;
  std::vector<Canvas*> canvases_;
};

}  // namespace engine
