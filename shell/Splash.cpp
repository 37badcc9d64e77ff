/*
 * Runs the start-up as one coroutine begun in start(): a short wait, the growing bar, then the
 * change of scene.
 */
#include "shell/Splash.h"

#include "engine/anim/Tween.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

void Splash::start() { startRoutine(run()); }

engine::Routine<> Splash::run() {
  co_await engine::wait(0.1f);
  engine::Tween::scaleTo(*fill, {.x = 1.0f, .time = 4.0f, .ease = engine::Ease::Linear, .local = true});
  // A tenth of a second longer than the tween, so the bar is full before the scene goes.
  co_await engine::wait(4.1f);
  engine::world().loadScene("1.MainMenu");
}

void Splash::reflect(engine::TypeInfo<Splash>& t) { t.field("fill", &Splash::fill); }

TOVENDALE_COMPONENT(Splash);
