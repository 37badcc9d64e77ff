// Physics2D — queries on the current world's 2D physics: ray casts and point overlaps.
//
// Queries first apply changes made by code (moved transforms, areas switched on or off),
// except inside contact messages, where they see the world as the step left it. Results
// point at live colliders: use them right away; they are valid only until the next change
// to the scene (a step, a destruction).
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class BoxCollider2D;

struct RaycastHit2D {
  BoxCollider2D* collider = nullptr;
  Vec2 point;          // where the ray enters the box, world units
  float distance = 0;  // along the ray from its origin, world units
};

class Physics2D {
 public:
  // Every active area (triggers included) crossed by the segment from `origin` along
  // `direction` for `distance` world units, nearest first. An area containing the origin is
  // hit at distance 0; ties keep creation order. A zero direction finds the areas at the origin.
  static std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction, float distance);
  // The same into `hits` (cleared first), for callers that keep their list between frames.
  static void raycastAll(Vec2 origin, Vec2 direction, float distance, std::vector<RaycastHit2D>& hits);
  // The first-created active area containing the world point, or nullptr.
  static BoxCollider2D* overlapPoint(Vec2 point);
  // Every active area containing the world point, in creation order.
  static std::vector<BoxCollider2D*> overlapPointAll(Vec2 point);
  // The world's gravity in world units/s².
  static Vec2 gravity();
};

}  // namespace engine
