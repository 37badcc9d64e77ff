/*
 * Waits 0.1 s after start, then swings the hint with an endless ping-pong tween between its place
 * and that place plus (xAxis, yAxis).
 */
#include "scenes/shared/IndicatorEffect.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void IndicatorEffect::start() { startRoutine(begin()); }

engine::Routine<> IndicatorEffect::begin() {
  // Read before the wait, so the target is fixed from the starting place: x 2 with xAxis 0.5 gives
  // 2.5 even if the hint moves meanwhile.
  engine::Vec3 from = transform().position();
  co_await engine::wait(0.1f);
  engine::Tween::moveTo(gameObject(), {.x = from.x + xAxis,
                                       .y = from.y + yAxis,
                                       .time = time,
                                       .ease = engine::Ease::Linear,
                                       .loop = engine::LoopType::PingPong});
}

void IndicatorEffect::reflect(engine::TypeInfo<IndicatorEffect>& t) {
  t.field("xAxis", &IndicatorEffect::xAxis)
      .field("yAxis", &IndicatorEffect::yAxis)
      .field("time", &IndicatorEffect::time);
}

TOVENDALE_COMPONENT(IndicatorEffect);
