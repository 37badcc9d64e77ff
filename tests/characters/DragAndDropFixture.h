// A small play scene for the drag-and-drop tests: a camera, a canvas with a floor, a
// character panel whose scroll content holds a toy, an item container and the controller.
// Positions are canvas uiUnits (centre origin, y up); the finger is driven in world units.
#pragma once

#include <string>

#include "characters/DragController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Reflection.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Camera.h"

namespace dragtest {

// A world point of a canvas point.
inline engine::Vec2 ui(float x, float y) {
  return {x / engine::kUiUnitsPerWorldUnit, y / engine::kUiUnitsPerWorldUnit};
}

// A loose pickable item: body without gravity, a solid box, a rectangle.
std::string item(const std::string& name, float x, float y, const std::string& extra = "");

// The scene with `canvasObjects` (a comma-separated list of object entries, may be empty)
// added to the canvas between the floor and the panel.
std::string scene(const std::string& canvasObjects = "");

class DragFixture {
 public:
  explicit DragFixture(const std::string& canvasObjects = "");

  DragController& drag() const { return h.component<DragController>("DragDrop"); }
  engine::GameObject* carried() const { return drag().draggedObject(); }
  // World position of an object, x and y.
  engine::Vec2 at(const std::string& name) const;
  // How often `clip` has been played so far.
  int plays(const std::string& clip) const;

  mutable engine::testing::Harness h;
};

// Takes over any carried object that enters its trigger area and puts it away, as a bin does.
class DragTestTaker : public engine::Behaviour {
 public:
  void onTriggerEnter(engine::BoxCollider2D& other) override;
  static void reflect(engine::TypeInfo<DragTestTaker>&) {}
};

// Holds its thing to the room while `held`, as a gem still in its rock.
class DragTestHeld : public Carriable {
 public:
  bool held = true;
  bool canBePicked() const override { return !held; }
  static void reflect(engine::TypeInfo<DragTestHeld>& t);
};

}  // namespace dragtest
