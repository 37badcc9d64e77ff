// Graphic — the base of everything drawn inside a canvas (Image, Text, particle emitters).
//
// A graphic draws in its object's rectangle (Transform size and pivot, uiUnits). The draw
// traversal visits graphics canvas by canvas, in hierarchy order (later siblings on top),
// and calls draw() on those that are active and enabled. Graphics outside any canvas are
// drawn with the world sprites (sorting order 0). Pointer hit tests use the same rectangle.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/DrawContext.h"

namespace engine {

class Canvas;

class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};    // tint; a is the opacity 0..1
  bool raycastTarget = true;  // receives pointer events (topmost wins)

  // Draws this graphic into the frame.
  virtual void draw(DrawContext& ctx) = 0;
  // Whether pointer hit tests see it now (active, enabled, raycastTarget and drawn).
  virtual bool receivesPointer() const;
  // Whether a world point lies inside the object's rectangle.
  bool containsWorld(Vec2 world) const;
  // The canvas it draws in (the nearest canvas on this object or above), or nullptr.
  Canvas* canvas() const;
  // The rectangle in local uiUnits: left/bottom corner and size.
  Vec2 rectMin() const;
  Vec2 rectSize() const;

  void setOpacity(float a) { color.a = a; }
  float opacity() const { return color.a; }

  // Registers the shared fields on a derived type's reflection.
  template <class T>
  static void reflectGraphic(TypeInfo<T>& t) {
    t.field("color", static_cast<Color T::*>(&Graphic::color))
        .field("raycastTarget", static_cast<bool T::*>(&Graphic::raycastTarget));
  }
};

}  // namespace engine
