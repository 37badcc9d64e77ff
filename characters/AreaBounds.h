// AreaBounds — where a box area lies in the world as its transforms place it now, before
// the physics world has seen this frame's moves: for reactions that must know where the
// finger has just put something.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"

struct AreaBounds {
  engine::Vec2 min, max;  // worldUnits

  engine::Vec2 centre() const { return (min + max) * 0.5f; }
  bool overlaps(const AreaBounds& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }

  // The axis-aligned bounds of `area`'s box.
  static AreaBounds of(const engine::BoxCollider2D& area) {
    const engine::Transform& t = area.transform();
    engine::Vec2 c = area.offset(), h = area.size() * 0.5f;
    AreaBounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (engine::Vec2 corner : {engine::Vec2{-h.x, -h.y}, {h.x, -h.y}, {-h.x, h.y}, {h.x, h.y}}) {
      engine::Vec2 p = t.transformPoint(c + corner);
      b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
      b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
  }
};
