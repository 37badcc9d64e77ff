/*
 * Switches a cup or glass between its full and empty pictures and shows a fill hint for a limited
 * time. Emptiness has no flag of its own: ChangeSprite sets the image's sprite and isEmpty reads
 * it back. Both fetch the image themselves when called before start.
 */
#include "characters/CoffeeCups_WaterGlass.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void CoffeeCups_WaterGlass::start() {
  myImage = gameObject().getComponent<engine::Image>();
  myImage.setFieldName("myImage");
}

void CoffeeCups_WaterGlass::ChangeSprite(int index) {
  if (!myImage) start();
  if (index == 1) myImage->sprite = full;
  if (index == 2) myImage->sprite = empty;
  myImage->setNativeSize();
}

bool CoffeeCups_WaterGlass::isEmpty() {
  if (!myImage) start();
  // If one sprite serves for both looks, the picture can't tell them apart and the answer is
  // false.
  return myImage && empty && empty != full && myImage->sprite == empty;
}

void CoffeeCups_WaterGlass::ShowFillHint() {
  if (!fillHint) return;
  fillHint->setActive(true);
  if (auto* sound = fillHint->getComponent<engine::AudioSource>()) sound->play();
  // A repeated call restarts the countdown: with 3 seconds set, calls at 0 and 2 hide the hint at
  // 5, not at 3.
  cancelInvoke(&CoffeeCups_WaterGlass::HideFillHint);
  invoke(&CoffeeCups_WaterGlass::HideFillHint, fillHintSeconds);
}

void CoffeeCups_WaterGlass::HideFillHint() {
  if (fillHint) fillHint->setActive(false);
}

void CoffeeCups_WaterGlass::reflect(engine::TypeInfo<CoffeeCups_WaterGlass>& t) {
  using C = CoffeeCups_WaterGlass;
  t.field("empty", &C::empty)
      .field("full", &C::full)
      .field("fillHint", &C::fillHint)
      .field("fillHintSeconds", &C::fillHintSeconds)
      .method("ChangeSprite", &C::ChangeSprite)
      .method("ShowFillHint", &C::ShowFillHint)
      .method("HideFillHint", &C::HideFillHint);
}

TOVENDALE_COMPONENT(CoffeeCups_WaterGlass);
