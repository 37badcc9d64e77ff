/*
 * Hands x, y and time to a looping punch-scale tween once, at start; reflect exposes the three
 * fields under the content name punchScale.
 */
#include "scenes/menu/PunchScale.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void PunchScale::start() {
  engine::Tween::punchScale(gameObject(), {.x = x, .y = y, .time = time, .loop = engine::LoopType::Loop});
}

void PunchScale::reflect(engine::TypeInfo<PunchScale>& t) {
  t.field("x", &PunchScale::x).field("y", &PunchScale::y).field("time", &PunchScale::time);
}

TOVENDALE_COMPONENT_NAMED(PunchScale, "punchScale");
