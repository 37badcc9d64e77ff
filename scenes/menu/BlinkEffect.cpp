/*
 * Makes a light twinkle with an endless routine that start launches. The image is looked up once;
 * then each round hides it and shows it again, both times for a fresh random span kept in time.
 */
#include "scenes/menu/BlinkEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Image.h"
#include "scenes/shared/OutdoorRequired.h"

void BlinkEffect::start() { startRoutine(blink()); }

engine::Routine<> BlinkEffect::blink() {
  engine::Ref<engine::Image> picture(&requiredOn<engine::Image>(gameObject(), "image"));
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
