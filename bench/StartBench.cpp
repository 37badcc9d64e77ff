// Start-up figure: from nothing to the splash's first drawn frame, headless, with fresh
// fonts, sprite caches and world each time.
#include <benchmark/benchmark.h>

#include "bench/Figures.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RenderSystem.h"

namespace {

void StartToFirstFrame(benchmark::State& state) {
  engine::bench::Stopwatch clock;
  for (auto _ : state) {
    clock.start();
    auto renderer = engine::Renderer::createHeadless(1920, 1080);
    engine::World world;
    world.system<engine::RenderSystem>()->attach(renderer.get());
    world.loadSceneNow(world.buildList().front());
    world.frame(1.0f / 60);
    clock.stop();
  }
  engine::bench::figure("start-to-first-frame", clock.seconds() * 1e3 / state.iterations(), "ms");
}
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
