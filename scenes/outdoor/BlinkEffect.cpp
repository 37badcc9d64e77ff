/*
 * Blinks the object's image between invisible and opaque white without end. start launches the
 * Blink routine, which fetches the image once, throws if there is none, and draws a new random
 * span before each change.
 */
#include "scenes/outdoor/BlinkEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Image.h"

void BlinkEffect::start() { startRoutine(Blink()); }

engine::Routine<> BlinkEffect::Blink() {
  auto* image = gameObject().getComponent<engine::Image>();
  if (!image) throw engine::MissingReference("BlinkEffect: '" + gameObject().path() + "' has no image");
  engine::Ref<engine::Image> picture(image);
  for (;;) {
    time = engine::random().range(0.0f, 1.0f);
    picture->color = {1, 1, 1, 0};
    co_await engine::wait(time);
    time = engine::random().range(0.0f, 1.0f);
    picture->color = {1, 1, 1, 1};
    co_await engine::wait(time);
  }
}

void BlinkEffect::reflect(engine::TypeInfo<BlinkEffect>& t) { t.field("time", &BlinkEffect::time); }

TOVENDALE_COMPONENT(BlinkEffect);
