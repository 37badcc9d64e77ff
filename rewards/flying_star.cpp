/*
 * Keeps one star crossing the screen by a routine that restarts itself after each run. The tween
 * carries the object on its own for 7 s, while the routine waits 8 s beside it, so the flight is
 * over before the glitter stops and the next 9 s rest begins.
 */
#include "rewards/flying_star.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"

namespace {

constexpr float kRestSeconds = 9;
constexpr float kFlightSeconds = 7;
constexpr float kAfterFlightSeconds = 8;
constexpr int kPaths = 4;

}  // namespace

void flying_star::awake() { startCycle(); }

void flying_star::startCycle() { startRoutine(cycle(), "cycle"); }

engine::Routine<> flying_star::cycle() {
  co_await engine::wait(kRestSeconds);
  engine::Ref<engine::ParticleSystem> glitter = gameObject().getComponentInChildren<engine::ParticleSystem>(true);
  if (glitter) glitter->play();
  // With kPaths at 4 the draw is from 1 up to but not including 5, matching path names that count
  // from 1.
  std::string path = "star_path" + std::to_string(engine::random().range(1, kPaths + 1));
  engine::Tween::moveTo(gameObject(), {{"path", path}, {"time", kFlightSeconds}, {"easetype", "linear"}});
  co_await engine::wait(kAfterFlightSeconds);
  if (glitter) glitter->stop();
  startCycle();
}

// Ends the movement but not the routine, which goes on to its next flight.
void flying_star::stop() { engine::Tween::stop(gameObject()); }

void flying_star::reflect(engine::TypeInfo<flying_star>& t) {
  t.method("stop", &flying_star::stop).method("startCycle", &flying_star::startCycle);
}

TOVENDALE_COMPONENT(flying_star);
