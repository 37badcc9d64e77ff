/*
 * Blinks a face by flipping image visibility, each step scheduling the next after start runs the
 * first.
 */
#include "characters/EyeCloseEffect.h"

#include "engine/core/Reflection.h"

void EyeCloseEffect::start() { eyeEffect(); }

void EyeCloseEffect::eyeEffect() {
  if (singleCloseImage) {
    bool shut = singleCloseImage->shown;
    singleCloseImage->shown = !shut;
    invoke(&EyeCloseEffect::eyeEffect, shut ? 1.5f : 0.3f);
    return;
  }
  // `shut` is the state before the flip, so a true value means the eyes now open and stay so for
  // the longer wait.
  bool shut = close->shown;
  close->shown = !shut;
  open->shown = shut;
  invoke(&EyeCloseEffect::eyeEffect, shut ? 1.5f : 0.5f);
}

void EyeCloseEffect::reflect(engine::TypeInfo<EyeCloseEffect>& t) {
  t.field("close", &EyeCloseEffect::close)
      .field("open", &EyeCloseEffect::open)
      .field("singleCloseImage", &EyeCloseEffect::singleCloseImage)
      .method("EyeEffect", &EyeCloseEffect::eyeEffect);
}

TOVENDALE_COMPONENT(EyeCloseEffect);
