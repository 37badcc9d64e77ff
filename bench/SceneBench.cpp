// Per-scene figures for every play scene of the build list: CPU per frame of a scripted
// interaction (logic only, and with the headless render), load time, allocations per steady
// frame, the switch from the town map, peak memory of a drawn run, and, under a virtual
// display, a real window's CPU and memory (the main menu's too), and the cost of ten copies.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>
#include <algorithm>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/AllocCounter.h"
#include "bench/ChildRun.h"
#include "bench/Figures.h"
#include "bench/ScenePlay.h"
#include "engine/core/ContentFiles.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RenderSystem.h"

namespace {

namespace fs = std::filesystem;
using engine::bench::ChildRun;
using engine::bench::figure;
using engine::bench::runMeasured;
using engine::bench::Stopwatch;

constexpr int kSceneFrames = 600;
constexpr float kFrameSeconds = 1.0f / 60;

fs::path benchData() {
  static fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("tovendale-bench-data-" + std::to_string(::getpid()));
    fs::create_directories(d);
    engine::setDataFolder(d);
    return d;
  }();
  return dir;
}

engine::WorldConfig config() {
  engine::WorldConfig c;
  c.headless = true;
  c.backgroundLoads = false;
  c.seed = 1;
  return c;
}

// CPU per frame over the scripted interaction; allocations counted over the second half.
void sceneFrames(benchmark::State& state, const std::string& scene, bool drawn) {
  benchData();
  auto renderer = drawn ? engine::Renderer::createHeadless(1920, 1080) : nullptr;
  engine::World world(config());
  if (renderer) world.system<engine::RenderSystem>()->attach(renderer.get());
  world.loadSceneNow(scene);
  for (int i = 0; i < 3; ++i) world.frame(kFrameSeconds);
  engine::bench::ScenePlay play(world);
  for (int i = 0; i < kSceneFrames; ++i) play.beforeFrame(), world.frame(kFrameSeconds);  // caches warm, as in play
  Stopwatch clock;
  uint64_t allocs = 0;
  for (auto _ : state) {
    clock.start();
    for (int i = 0; i < kSceneFrames / 2; ++i) play.beforeFrame(), world.frame(kFrameSeconds);
    engine::bench::startCountingAllocations();
    for (int i = 0; i < kSceneFrames / 2; ++i) play.beforeFrame(), world.frame(kFrameSeconds);
    allocs += engine::bench::stopCountingAllocations();
    clock.stop();
  }
  double perFrameMs = clock.seconds() * 1e3 / (double(kSceneFrames) * state.iterations());
  figure(std::string(drawn ? "scene-frame-drawn-" : "scene-frame-") + scene, perFrameMs, "ms");
  if (drawn) return;
  figure("allocs-per-frame-" + scene, double(allocs) / (kSceneFrames / 2.0 * state.iterations()), "allocs");
  // The steady state: nobody touches the screen; only the scene's own timers run.
  play.letGo();
  for (int i = 0; i < 60; ++i) world.frame(kFrameSeconds);
  engine::bench::startCountingAllocations();
  for (int i = 0; i < kSceneFrames; ++i) world.frame(kFrameSeconds);
  figure("allocs-per-idle-frame-" + scene, double(engine::bench::stopCountingAllocations()) / kSceneFrames, "allocs");
}

void sceneLoad(benchmark::State& state, const std::string& scene) {
  benchData();
  engine::World world(config());
  world.loadSceneNow(scene);  // the first load fills the sprite and sound caches
  Stopwatch clock;
  for (auto _ : state) {
    clock.start();
    world.loadSceneNow(scene);
    clock.stop();
    world.frame(kFrameSeconds);
  }
  figure("scene-load-" + scene, clock.seconds() * 1e3 / state.iterations(), "ms");
}

// From the tap on the town map (a background load starts) to the play scene's first drawn
// frame: the loading screen's own load, without its waits.
void sceneSwitch(benchmark::State& state, const std::string& scene) {
  benchData();
  auto renderer = engine::Renderer::createHeadless(1920, 1080);
  engine::WorldConfig c = config();
  c.backgroundLoads = true;
  engine::World world(c);
  world.system<engine::RenderSystem>()->attach(renderer.get());
  Stopwatch clock;
  for (auto _ : state) {
    world.loadSceneNow("2.Selection");
    world.frame(kFrameSeconds);
    clock.start();
    auto load = world.loadSceneAsync(scene);
    while (world.sceneName() != scene) world.frame(kFrameSeconds);
    clock.stop();
  }
  figure("scene-switch-" + scene, clock.seconds() * 1e3 / state.iterations(), "ms");
}

// A fresh data folder for one run of the game: nothing kept from an earlier run.
fs::path freshData(const std::string& name) {
  fs::path d = benchData() / name;
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

// A headless run of the scene that draws a frame (the screenshot at the end asks for it).
void scenePeakMemory(benchmark::State& state, const std::string& scene) {
  fs::path script = benchData() / "draw.txt";
  std::ofstream(script) << "at 2.9 screenshot " << (benchData() / "shot.png").string() << "\nat 3 quit\n";
  ChildRun run;
  for (auto _ : state)
    run = runMeasured(engine::bench::gameBinary(), {"--headless", "--scene", scene, "--data",
                                                    freshData("peak").string(), "--script", script.string()});
  if (run.ok) figure("peak-rss-" + scene, run.peakMb, "MB");
}

// A 10 s run in a real window; needs a display (scripts/bench starts a virtual one). A
// later start is measured after a first one in which a grown-up gave the privacy consent
// (the main menu then has no panel over it).
void sceneWindow(benchmark::State& state, const std::string& scene, bool laterStart) {
  ChildRun run;
  for (auto _ : state) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("no display");
    fs::path data = freshData("window");
    if (laterStart) {
      fs::path script = benchData() / "consent.txt";
      std::ofstream(script) << "at 1 tap-object ServicesCanvas/GDPRPanel/Card/Accept\nat 2 quit\n";
      runMeasured(engine::bench::gameBinary(),
                  {"--headless", "--scene", scene, "--data", data.string(), "--script", script.string()});
    }
    run = runMeasured(engine::bench::gameBinary(), {"--scene", scene, "--seconds", "10", "--data", data.string()},
                      {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
  }
  if (!run.ok) return;
  const std::string name = scene + (laterStart ? "-later-start" : "");
  figure("window-cpu-" + name, run.cpuSeconds / run.wallSeconds, "cores");
  figure("window-rss-" + name, run.peakMb, "MB");
}

double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

// The scene, then the same with every canvas child copied nine more times. Each size runs
// in a fresh world on a fresh data folder, so neither size starts from the other's progress.
constexpr float kRoomSpacing = 200;  // worldUnits between the copies: far beyond any room's reach
double scaledFrameMs(const std::string& scene, int copies) {
  fs::path data = freshData("scale-" + std::to_string(copies));
  engine::setDataFolder(data);
  engine::openPreferences(data);
  engine::World world(config());
  world.loadSceneNow(scene);
  // The same gestures at both sizes, planned on the first room: a plan made over all the
  // copies would visit other triggers and buttons (most of them off the screen), so the
  // sizes would not play the same.
  world.frame(kFrameSeconds);
  engine::bench::ScenePlay play(world);
  std::vector<engine::GameObject*> originals;
  for (engine::GameObject* root : world.roots())
    if (root->name == "Canvas")
      for (engine::Transform* child : root->transform().children()) originals.push_back(&child->gameObject());
  // Each copy is a room of its own beside the first (as ten rooms of a bigger town would
  // be), not stacked on it and not touching it: bodies that touch would all meet each other.
  for (int c = 1; c < copies; ++c)
    for (engine::GameObject* o : originals) {
      engine::GameObject* copy = world.instantiate(*o, o->transform().parent());
      engine::Vec3 p = o->transform().position();
      copy->transform().setPosition({p.x + c * kRoomSpacing, p.y, p.z});
    }
  for (int i = 0; i < 3; ++i) world.frame(kFrameSeconds);
  for (int i = 0; i < kSceneFrames; ++i) play.beforeFrame(), world.frame(kFrameSeconds);  // past the start-up
  // CPU time of this thread: a shared machine's other work does not count.
  constexpr int kTimedFrames = 4 * kSceneFrames;
  double before = threadCpuSeconds();
  for (int i = 0; i < kTimedFrames; ++i) play.beforeFrame(), world.frame(kFrameSeconds);
  double cpu = threadCpuSeconds() - before;
  play.letGo();
  return cpu * 1e3 / kTimedFrames;
}

// A one-room frame is a few microseconds, so a single pair of runs on a shared machine
// moves the ratio by a tenth or more: the sizes alternate over several rounds and the
// medians are compared.
constexpr int kScaleRounds = 5;
double medianOf(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void sceneScale(benchmark::State& state, const std::string& scene) {
  benchData();
  std::vector<double> one, ten;
  for (auto _ : state)
    for (int round = 0; round < kScaleRounds; ++round)
      one.push_back(scaledFrameMs(scene, 1)), ten.push_back(scaledFrameMs(scene, 10));
  engine::setDataFolder(benchData());
  engine::openPreferences(benchData());
  figure("scene-frame-scale-1x-" + scene, medianOf(one), "ms");
  figure("scene-frame-scale-10x-" + scene, medianOf(ten) / medianOf(one), "ratio");
}

const bool kRegistered = [] {
  for (const std::string& scene : engine::bench::playScenesOfContent()) {
    benchmark::RegisterBenchmark(("SceneFrame/" + scene).c_str(), sceneFrames, scene, false)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark(("SceneFrameDrawn/" + scene).c_str(), sceneFrames, scene, true)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark(("SceneLoad/" + scene).c_str(), sceneLoad, scene)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    benchmark::RegisterBenchmark(("SceneSwitch/" + scene).c_str(), sceneSwitch, scene)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark(("ScenePeakMemory/" + scene).c_str(), scenePeakMemory, scene)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark(("SceneWindow/" + scene).c_str(), sceneWindow, scene, false)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark(("SceneScale/" + scene).c_str(), sceneScale, scene)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  for (bool later : {false, true})
    benchmark::RegisterBenchmark(later ? "SceneWindow/1.MainMenu-later-start" : "SceneWindow/1.MainMenu", sceneWindow,
                                 std::string("1.MainMenu"), later)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  return true;
}();

}  // namespace
