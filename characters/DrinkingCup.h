// DrinkingCup (content name "CoffeeCups_WaterGlass") — a cup or glass that can be drunk empty and filled again. Held
// empty to a mouth, it shows where it can be filled (its fill hint), when the room has one.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class DrinkingCup : public engine::Behaviour {
 public:
  engine::Sprite empty, full;
  engine::Ref<engine::Image> myImage;        // the image on its own object, taken at start
  engine::Ref<engine::GameObject> fillHint;  // shown a while, with its own sound if it has one
  float fillHintSeconds = 3;

  // 1 shows `full`, 2 shows `empty`, anything else keeps the look; then sizes the image.
  void changeSprite(int index);
  // Whether it shows its empty look (a cup without two looks is never empty).
  bool isEmpty();
  // Points at where it is filled, for `fillHintSeconds`.
  void showFillHint();
  void hideFillHint();

  void start() override;
  static void reflect(engine::TypeInfo<DrinkingCup>& t);
};
