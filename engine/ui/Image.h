// Image — a UI picture: a sprite tinted by a colour (with opacity), drawn in its object's
// rectangle. Showing or hiding (`shown`) changes drawing only: the object, its button
// and its colliders stay active. Filled images draw only `fillAmount` of themselves.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

template <>
struct EnumNames<FillMethod> {
  static constexpr const char* names[] = {"Horizontal", "Vertical", "Radial360"};
};

class Image : public Component {
 public:
  Sprite sprite;
  Color color{1, 1, 1, 1};
  bool shown = true;             // drawing only
  bool filled = false;           // draw only fillAmount of the image
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;          // 0..1, for filled images
  bool raycastTarget = true;     // receives pointer events (topmost wins)
  bool preserveAspect = false;

  // Sets the object's rectangle to the sprite's size in uiUnits.
  void SetNativeSize();
  void setOpacity(float a) { color.a = a; }

  static void reflect(TypeInfo<Image>& t);
};

}  // namespace engine
