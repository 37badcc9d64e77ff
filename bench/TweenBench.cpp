// Tween figures: one frame advancing 10,000 running tweens (budget ≤ 1 ms).
#include <benchmark/benchmark.h>

#include "bench/Figures.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/Reflection.h"
#include "engine/testing/Harness.h"

namespace {

using engine::bench::figure;
using engine::bench::Stopwatch;

// Gives each of 10,000 objects in a test world a 30 s repeating tween and measures the mean time
// of one animate step of 1/60 s. Building the world and one first animate step stay outside the
// stopwatch, so the figure covers running tweens only. The summed seconds are divided by the
// iteration count and reported in milliseconds.
void AdvanceTenThousandTweens(benchmark::State& state) {
  engine::testing::Harness h;
  engine::Json list = engine::Json::array();
  // The positions fill rows of 100, so object 250 lies at (50, 2).
  for (int i = 0; i < 10000; ++i) list.push_back({{"name", "T" + std::to_string(i)}, {"pos", {i % 100, i / 100}}});
  h.addObjects(engine::Json{{"objects", list}});
  // A mix of the kinds the scenes use, long and looping so all stay alive.
  for (int i = 0; i < 10000; ++i) {
    engine::GameObject& go = *h.world().objects()[size_t(i)];
    switch (i % 4) {
      case 0: engine::Tween::moveTo(go, {.x = 50, .time = 30, .loop = engine::LoopType::PingPong}); break;
      case 1:
        engine::Tween::scaleTo(
            go, {.x = 2, .y = 2, .time = 30, .ease = engine::Ease::EaseOutBack, .loop = engine::LoopType::Loop});
        break;
      case 2:
        engine::Tween::rotateBy(go, {.z = 1, .time = 30, .ease = engine::Ease::Linear, .loop = engine::LoopType::Loop});
        break;
      default: engine::Tween::punchScale(go, {.x = 0.3f, .y = 0.3f, .time = 30, .loop = engine::LoopType::Loop}); break;
    }
  }
  auto* tweens = h.world().system<engine::TweenSystem>();
  // This untimed step keeps any first-frame work of the tweens out of the figure.
  tweens->animate(1.0f / 60);
  Stopwatch clock;
  for (auto _ : state) {
    clock.start();
    tweens->animate(1.0f / 60);
    clock.stop();
  }
  // Fewer tweens would make each step cheaper and the figure too good, so such a run counts as an
  // error.
  if (tweens->size() != 10000) state.SkipWithError("tweens ended during the run");
  figure("tweens-10000", clock.seconds() * 1e3 / double(state.iterations()), "ms");
}
BENCHMARK(AdvanceTenThousandTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
