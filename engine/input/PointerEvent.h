// PointerEvent — what UI pointer hooks (onPointerDown/onPointerUp) receive.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Canvas;

struct PointerEvent {
  int pointerId = 0;
  Vec2 screen;                  // screen pixels, y down
  Vec2 canvas;                  // uiUnits in the hit canvas (centre origin, y up)
  Vec2 world;                   // worldUnits
  Canvas* hitCanvas = nullptr;  // valid during the call only
};

}  // namespace engine
