// ContentSizeFitter — sizes its object's rectangle to enclose its active children's
// rectangles (keeping the pivot where it is), on the axes that are switched on. Runs
// before physics, the pointer and drawing each frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ReflectionFwd.h"

namespace engine {

class ContentSizeFitter : public Component {
 public:
  bool horizontalFit = true;
  bool verticalFit = false;

  // Fits the rectangle now.
  void fit();

  static void reflect(TypeInfo<ContentSizeFitter>& t);
};

}  // namespace engine
