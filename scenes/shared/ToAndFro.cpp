/*
 * Runs one endless routine that tweens the object out by an offset, waits for the tween's length
 * and tweens it back.
 */
#include "scenes/shared/ToAndFro.h"

#include "engine/anim/SimpleTween.h"
#include "engine/core/Reflection.h"

void ToAndFro::start() { startRoutine(swing()); }

engine::Routine<> ToAndFro::swing() {
  for (;;) {
    co_await engine::wait(0.1f);
    engine::Vec3 p = transform().position();
    engine::SimpleTween::move(gameObject(), {p.x + xAxis, p.y + yAxis, p.z}, time);
    co_await engine::wait(time);
    // Read anew, so the way back is relative to where the object now is: with xAxis 3, from 10 to
    // 13 and back to 10.
    p = transform().position();
    engine::SimpleTween::move(gameObject(), {p.x - xAxis, p.y - yAxis, p.z}, time);
    co_await engine::wait(time);
  }
}

void ToAndFro::reflect(engine::TypeInfo<ToAndFro>& t) {
  t.field("xAxis", &ToAndFro::xAxis).field("yAxis", &ToAndFro::yAxis).field("time", &ToAndFro::time);
}

TOVENDALE_COMPONENT(ToAndFro);
