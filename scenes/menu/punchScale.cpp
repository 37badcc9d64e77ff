/*
 * Starts an endless punch-scale tween at start, passing x, y, time and the loop type as name and
 * value pairs.
 */
#include "scenes/menu/punchScale.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void punchScale::start() {
  engine::Tween::punchScale(gameObject(), {{"x", x}, {"y", y}, {"time", time}, {"loopType", "loop"}});
}

void punchScale::reflect(engine::TypeInfo<punchScale>& t) {
  t.field("x", &punchScale::x).field("y", &punchScale::y).field("time", &punchScale::time);
}

TOVENDALE_COMPONENT(punchScale);
