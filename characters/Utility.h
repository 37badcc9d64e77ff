// Utility — touch helpers for the drags that work without the drag controller. They answer
// for the single finger on the screen.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MethodCall.h"

namespace engine {
class BoxCollider2D;
}

class Utility {
 public:
  // Whether the single finger touched down on `collider2D` this frame.
  static bool isClicked2D(const engine::BoxCollider2D* collider2D);
  // World position of the single finger; none while no finger, or several, are down.
  static std::optional<engine::Vec2> getPositionVector2();
  // Phase of touch `touchedIndex`: 0 began, 1 moved, 2 stationary, 3 ended, 4 cancelled
  // (-1 when there is no such touch).
  static int touchedPhase2D(int touchedIndex);
  // Whether exactly one finger is down.
  static bool isTouched();
  // Screen pixel to world point through the main camera.
  static engine::Vec2 screenToWorld(engine::Vec2 screen);
  // Calls every subscriber of an event.
  static void raise(const std::vector<engine::MethodCall>& event);
};
