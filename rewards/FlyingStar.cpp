#include "rewards/FlyingStar.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"

namespace {

constexpr float kRestSeconds = 9;
constexpr float kPathSeconds = 7;
constexpr float kAfterFlightSeconds = 8;
constexpr int kPaths = 4;
constexpr const char* kCycleName = "cycle";

}  // namespace

void FlyingStar::awake() {
  engine::Tween::preparePaths();
  startCycle();
}

// One cycle at a time: a catch restarts the cycle instead of adding another beside it, so
// flights do not come ever more often and the routine list does not grow over long play.
void FlyingStar::startCycle() {
  stopRoutine(std::string_view(kCycleName));
  if (auto glitter = gameObject().getComponentInChildren<engine::ParticleSystem>(true)) glitter->stop();
  startRoutine(cycle(), kCycleName);
}

engine::Routine<> FlyingStar::cycle() {
  co_await engine::wait(kRestSeconds);
  engine::Ref<engine::ParticleSystem> glitter = gameObject().getComponentInChildren<engine::ParticleSystem>(true);
  if (glitter) glitter->play();
  std::string path = "star_path" + std::to_string(engine::random().range(1, kPaths + 1));
  engine::Tween::moveTo(gameObject(), {.pathName = path, .time = kPathSeconds, .ease = engine::Ease::Linear});
  co_await engine::wait(kAfterFlightSeconds);
  if (glitter) glitter->stop();
  startCycle();
}

// The routine is left running, so its next run starts a new flight.
void FlyingStar::stop() { engine::Tween::stop(gameObject()); }

void FlyingStar::reflect(engine::TypeInfo<FlyingStar>& t) {
  t.method("stop", &FlyingStar::stop).method("startCycle", &FlyingStar::startCycle);
}

TOVENDALE_COMPONENT_NAMED(FlyingStar, "flying_star");
