/*
 * Switches a cup's image between its full and empty sprites and shows a timed fill hint; whether
 * the cup is empty is read back from the image itself, with no separate flag.
 */
#include "characters/DrinkingCup.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void DrinkingCup::start() {
  myImage = gameObject().getComponent<engine::Image>();
  myImage.setFieldName("myImage");
}

void DrinkingCup::changeSprite(int index) {
  // Fetches the image on demand, so a call that comes before start still works.
  if (!myImage) start();
  if (index == 1) myImage->sprite = full;
  if (index == 2) myImage->sprite = empty;
  myImage->setNativeSize();
}

bool DrinkingCup::isEmpty() {
  if (!myImage) start();
  // If both sprites are equal the image cannot tell the states apart, so the answer is false.
  return myImage && empty && empty != full && myImage->sprite == empty;
}

void DrinkingCup::showFillHint() {
  if (!fillHint) return;
  fillHint->setActive(true);
  if (auto* sound = fillHint->getComponent<engine::AudioSource>()) sound->play();
  // Drops the pending hide first: a second call 2 s after the first hides at 5 s, not 3.
  cancelInvoke(&DrinkingCup::hideFillHint);
  invoke(&DrinkingCup::hideFillHint, fillHintSeconds);
}

void DrinkingCup::hideFillHint() {
  if (fillHint) fillHint->setActive(false);
}

void DrinkingCup::reflect(engine::TypeInfo<DrinkingCup>& t) {
  using C = DrinkingCup;
  t.field("empty", &C::empty)
      .field("full", &C::full)
      .field("fillHint", &C::fillHint)
      .field("fillHintSeconds", &C::fillHintSeconds)
      .method("ChangeSprite", &C::changeSprite)
      .method("ShowFillHint", &C::showFillHint)
      .method("HideFillHint", &C::hideFillHint);
}

TOVENDALE_COMPONENT_NAMED(DrinkingCup, "CoffeeCups_WaterGlass");
