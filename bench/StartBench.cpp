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

namespace {

// Loading the busiest play scene, and one frame of it without drawing.
void WashRoomLoadAndFrame(benchmark::State& state) {
  engine::World world;
  engine::bench::Stopwatch load, frame;
  for (auto _ : state) {
    load.start();
    world.loadSceneNow("3.WashRoom");
    load.stop();
    world.frame(1.0f / 60);
    frame.start();
    for (int i = 0; i < 60; ++i) world.frame(1.0f / 60);
    frame.stop();
  }
  engine::bench::figure("washroom-load", load.seconds() * 1e3 / state.iterations(), "ms");
  engine::bench::figure("washroom-frame", frame.seconds() * 1e3 / (60.0 * state.iterations()), "ms");
}
BENCHMARK(WashRoomLoadAndFrame)->Unit(benchmark::kMillisecond);

}  // namespace
