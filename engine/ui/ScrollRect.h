// ScrollRect — a scroll view: it clips its content to its viewport and, while scrolling is
// switched on for an axis, moves the content by dragging. The content stays within the
// viewport's edges (it cannot be dragged past its ends). A drag that scrolls cancels the
// click of a button pressed inside the view.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Transform.h"

namespace engine {

class ScrollRect : public Component {
 public:
  bool horizontal = true;   // scroll along x by dragging
  bool vertical = false;    // scroll along y by dragging
  Ref<Transform> content;   // the moving part (usually a child of the viewport)
  Ref<Transform> viewport;  // the clipping window; this object when empty

  // The transform whose rectangle clips the content.
  Transform& viewportTransform() const;
  // Moves the content by a world-space pointer movement, along the switched-on axes,
  // clamped to the viewport; returns whether it moved.
  bool scrollBy(Vec2 worldDelta);

  static void reflect(TypeInfo<ScrollRect>& t);
};

}  // namespace engine
