/*
 * Answers a tap by playing the sound, if one is set, and punching the object's scale by the same
 * amount in x and y for the configured time.
 */
#include "scenes/townmap/TapAnswer.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void TapAnswer::answer() {
  if (sound) sound->play();
  engine::Tween::punchScale(gameObject(), {.x = punch, .y = punch, .time = seconds});
}

void TapAnswer::reflect(engine::TypeInfo<TapAnswer>& t) {
  t.field("sound", &TapAnswer::sound)
      .field("punch", &TapAnswer::punch)
      .field("seconds", &TapAnswer::seconds)
      .method("Answer", &TapAnswer::answer);
}

TOVENDALE_COMPONENT(TapAnswer);
