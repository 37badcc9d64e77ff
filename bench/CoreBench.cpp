// Engine core figures: a frame of many update hooks, instantiating a big template, timer calls.
#include <benchmark/benchmark.h>

#include "bench/Figures.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"

namespace {

using engine::bench::figure;
using engine::bench::Stopwatch;

class Ticker : public engine::Behaviour {
 public:
  int ticks = 0;
  float speed = 1;
  // The cast drops the fraction: the default speed of 1 adds one tick per update, the leaves'
  // speed of 2 adds two.
  void update() override { ticks += static_cast<int>(speed); }
  void Ping() { ++ticks; }
  static void reflect(engine::TypeInfo<Ticker>& t) {
    t.field("ticks", &Ticker::ticks).field("speed", &Ticker::speed).method("Ping", &Ticker::Ping);
  }
};
TOVENDALE_COMPONENT(Ticker);

engine::Json objects(int count) {
  engine::Json list = engine::Json::array();
  for (int i = 0; i < count; ++i)
    list.push_back({{"name", "T" + std::to_string(i)}, {"Ticker", engine::Json::object()}});
  return {{"objects", list}};
}

void UpdateTenThousandBehaviours(benchmark::State& state) {
  engine::testing::Harness h;
  h.addObjects(objects(10000));
  // Two untimed steps come first, so the first-frame work of 10,000 new objects stays out of the
  // figure.
  h.step(2);
  Stopwatch clock;
  for (auto _ : state) {
    clock.start();
    h.world().frame(1.0f / 60);
    clock.stop();
  }
  figure("update-10k-behaviours", clock.seconds() * 1e3 / state.iterations(), "ms");
}
BENCHMARK(UpdateTenThousandBehaviours)->Unit(benchmark::kMicrosecond);

// A 200-object tree: 20 branches of 9 leaves, each with a behaviour.
engine::Json bigTree() {
  // 20 branches plus 20 × 9 = 180 leaves make the 200 objects below the root.
  engine::Json branches = engine::Json::array();
  for (int b = 0; b < 20; ++b) {
    engine::Json leaves = engine::Json::array();
    for (int l = 0; l < 9; ++l)
      leaves.push_back({{"name", "L" + std::to_string(l)}, {"pos", {l, b}}, {"Ticker", {{"speed", 2}}}});
    branches.push_back({{"name", "B" + std::to_string(b)}, {"Ticker", engine::Json::object()}, {"children", leaves}});
  }
  // The root is inactive because it serves only as the source that instantiate() copies.
  return {
      {"objects", {{{"name", "Tree"}, {"active", false}, {"Ticker", engine::Json::object()}, {"children", branches}}}}};
}

void InstantiateTwoHundredObjectTemplate(benchmark::State& state) {
  engine::testing::Harness h;
  h.addObjects(bigTree());
  engine::GameObject& tree = h.object("Tree");
  Stopwatch clock;
  int made = 0;
  for (auto _ : state) {
    clock.start();
    engine::GameObject* copy = h.world().instantiate(tree);
    clock.stop();
    benchmark::DoNotOptimize(copy);
    h.world().destroy(copy);
    // A frame runs after every 50th copy, outside the clock, so work that the world leaves for a
    // frame does not pile up over a long run.
    if (++made % 50 == 0) h.step();
  }
  figure("instantiate-200-template", clock.seconds() * 1e3 / state.iterations(), "ms");
}
BENCHMARK(InstantiateTwoHundredObjectTemplate)->Unit(benchmark::kMicrosecond);

void TimerCalls(benchmark::State& state) {
  engine::testing::Harness h;
  h.addObjects(objects(100));
  std::vector<Ticker*> tickers = h.world().findObjectsOfType<Ticker>();
  constexpr int kCalls = 100000;
  Stopwatch clock;
  for (auto _ : state) {
    clock.start();
    // Each of the 100 tickers gets 1,000 calls. The delays run from 0 to 0.096 s, all within the
    // 0.2 s advanced below, so every call falls due inside the timed part. For i = 250 it is
    // ticker 50 with a delay of 0.056 s.
    for (int i = 0; i < kCalls; ++i) tickers[i % tickers.size()]->invoke(&Ticker::Ping, 0.001f * (i % 97));
    h.advance(0.2f);
    clock.stop();
  }
  // The cost per call covers both scheduling and firing, and also the frames that advance() runs.
  figure("timer-calls", clock.seconds() * 1e9 / (double(state.iterations()) * kCalls), "ns/op");
}
BENCHMARK(TimerCalls)->Unit(benchmark::kMillisecond);

}  // namespace
