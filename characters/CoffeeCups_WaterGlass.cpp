/*
 * Switches one image between two looks on calls made by name through reflection, resizing it after
 * each call.
 */
#include "characters/CoffeeCups_WaterGlass.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void CoffeeCups_WaterGlass::start() {
  myImage = gameObject().getComponent<engine::Image>();
  myImage.setFieldName("myImage");
}

void CoffeeCups_WaterGlass::ChangeSprite(int index) {
  // A call can arrive before start has run, so the image is fetched on demand.
  if (!myImage) start();
  if (index == 1) myImage->sprite = full;
  if (index == 2) myImage->sprite = empty;
  // Refits the image, as the two sprites may differ in size.
  myImage->setNativeSize();
}

void CoffeeCups_WaterGlass::reflect(engine::TypeInfo<CoffeeCups_WaterGlass>& t) {
  t.field("empty", &CoffeeCups_WaterGlass::empty)
      .field("full", &CoffeeCups_WaterGlass::full)
      .method("ChangeSprite", &CoffeeCups_WaterGlass::ChangeSprite);
}

TOVENDALE_COMPONENT(CoffeeCups_WaterGlass);
