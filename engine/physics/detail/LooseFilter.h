// LooseFilter — lets loose things (dynamic bodies) fall through the solid boxes that ask for
// it, while floors, furniture and other such boxes still meet them. Internal to the physics
// module.
#pragma once

#include <box2d/box2d.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/detail/Lookup.h"

namespace engine::detail {

class LooseFilter : public b2ContactFilter {
 public:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    if (!b2ContactFilter::ShouldCollide(a, b)) return false;
    // Trigger areas always report overlaps: the reactions of a character hang on them.
    if (a->IsSensor() || b->IsSensor()) return true;
    return !passesThrough(a, b) && !passesThrough(b, a);
  }

 private:
  // Whether `loose` falls through `box`.
  static bool passesThrough(b2Fixture* box, b2Fixture* loose) {
    const BoxCollider2D* area = colliderOf(box);
    const BoxCollider2D* other = colliderOf(loose);
    if (!area || !other || !area->passesLooseThings || other->passesLooseThings) return false;
    return loose->GetBody()->GetType() == b2_dynamicBody;
  }
};

}  // namespace engine::detail
