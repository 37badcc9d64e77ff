// Image — a UI picture: a sprite tinted by a colour (with opacity), drawn in its object's
// rectangle; without a sprite it is a flat rectangle of its colour. Showing or hiding
// (`shown`) changes drawing only: the object, its button and its colliders stay active,
// but a hidden image is not hit by the pointer. Filled images draw only `fillAmount`.
#pragma once

#include "engine/render/FillMethod.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

template <>
struct EnumNames<FillMethod> {
  static constexpr const char* names[] = {"Horizontal", "Vertical", "Radial360"};
};

class Image : public Graphic {
 public:
  Sprite sprite;
  bool shown = true;    // drawing only
  bool filled = false;  // draw only fillAmount of the image
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;         // 0..1, for filled images
  bool preserveAspect = false;  // fit the sprite inside the rectangle, centred, keeping its aspect

  // Sets the object's rectangle to the sprite's native size in uiUnits.
  void setNativeSize();
  // Sets the fill amount, clamped to 0..1.
  void setFillAmount(float amount);

  void draw(DrawContext& ctx) override;
  bool receivesPointer() const override;
  static void reflect(TypeInfo<Image>& t);
};

}  // namespace engine
