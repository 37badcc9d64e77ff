// CoffeeCups_WaterGlass — a cup or glass that can be drunk empty and filled again.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class CoffeeCups_WaterGlass : public engine::Behaviour {
 public:
  engine::Sprite empty, full;
  engine::Ref<engine::Image> myImage;  // the image on its own object, taken at start

  // 1 shows `full`, 2 shows `empty`, anything else keeps the look; then sizes the image.
  void ChangeSprite(int index);

  void start() override;
  static void reflect(engine::TypeInfo<CoffeeCups_WaterGlass>& t);
};
