// ObjectPointerRouter — press, drag and release on the box areas of scene objects.
//
// On a primary press, the topmost active, enabled area under the pointer (world point
// through the main camera) gets onPointerPress on its object's behaviours; every later
// frame of the hold sends onPointerDrag, and the release sends onPointerRelease, to that
// same object wherever the pointer is then. Topmost means drawn last: among the areas at
// the point, the object that comes last in hierarchy order (roots in scene order, parents
// before children, later siblings on top). Trigger areas count.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/System.h"

namespace engine {

class ObjectPointerRouter : public System {
 public:
  // After InputSystem has made the frame's pointer state.
  int order() const override { return -90; }
  void input() override;

  // The object pressed and not yet released, or nullptr.
  GameObject* pressed() const { return pressed_.get(); }
  // The object whose area is topmost at a world point, or nullptr.
  static GameObject* topmostAt(Vec2 worldPoint);

 private:
  void send(uint32_t hookBit, const char* name, void (Component::*hook)());

  Ref<GameObject> pressed_;
  std::vector<Component*> receivers_;  // send()'s list, kept for its capacity
};

}  // namespace engine
