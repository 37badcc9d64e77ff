// Frame cost over long play: the busiest play scene played by the scripted interaction for
// 200,000 frames, the flying star caught whenever it is well on screen, and the logic's CPU
// per frame near the end divided by that near the start.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/Figures.h"
#include "bench/ScenePlay.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Camera.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr int kLongPlayFrames = 200000;
constexpr int kSettleFrames = 600;  // the start-up transient, left out of both samples
// 50 seconds of game time at 60 frames a second.
constexpr int kSampleFrames = 3000;

// CPU time of the calling thread alone: waiting and the work of other threads are left out.
double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

// Taps the flying star when it is well inside the screen; true when it did.
bool catchFlyingStar(engine::World& world, engine::bench::ScenePlay& play) {
  engine::GameObject* star = world.findWithTag("flying_star");
  const engine::Camera* camera = engine::Camera::main();
  if (!star || !camera || !star->activeInHierarchy() || star->transform().localScale().x <= 0) return false;
  auto& in = engine::input();
  engine::Vec3 p = star->transform().position();
  engine::Vec2 screen = camera->worldToScreen({p.x, p.y}, in.screenWidth(), in.screenHeight());
  // Only the middle 60% each way counts: on a 1920-pixel width, x from 384 to 1536.
  if (screen.x < in.screenWidth() * 0.2f || screen.x > in.screenWidth() * 0.8f || screen.y < in.screenHeight() * 0.2f ||
      screen.y > in.screenHeight() * 0.8f)
    return false;
  play.letGo();
  in.pointerDown(0, screen);
  // The frame between down and up lets the world see the pointer held; it is played on top of the
  // caller's own frames.
  world.frame(kFrameSeconds);
  in.pointerUp(0, screen);
  return true;
}

void FrameGrowth(benchmark::State& state) {
  auto data = std::filesystem::temp_directory_path() / ("tovendale-bench-growth-" + std::to_string(::getpid()));
  // A folder named by process id keeps this run's preferences apart from those of other processes.
  std::filesystem::create_directories(data);
  engine::setDataFolder(data);
  engine::openPreferences(data);
  double start = 0, middle = 0, end = 0;
  int caught = 0;
  size_t objectsAtStart = 0, objectsAtEnd = 0;
  for (auto _ : state) {
    engine::WorldConfig config;
    config.headless = true;
    config.backgroundLoads = false;
    config.seed = 1;
    engine::World world(config);
    world.loadSceneNow("3.WashRoom");
    engine::bench::ScenePlay play(world);
    // Returns the mean CPU seconds per frame, so samples compare directly; frames must be above
    // zero.
    auto playFrames = [&](int frames) {
      double before = threadCpuSeconds();
      for (int i = 0; i < frames; ++i) {
        // The star is looked for every 30th frame, half a second of game time, counted afresh in
        // each call.
        if (i % 30 == 0 && catchFlyingStar(world, play)) ++caught;
        play.beforeFrame();
        world.frame(kFrameSeconds);
      }
      return (threadCpuSeconds() - before) / frames;
    };
    playFrames(kSettleFrames);
    objectsAtStart = world.objects().size();
    start = playFrames(kSampleFrames);
    // 600 settling, 3000 sampled and 93,400 here (100,000 - 600 - 6000) make 97,000 frames, so the
    // middle sample covers the 3000 up to 100,000.
    playFrames(kLongPlayFrames / 2 - kSettleFrames - 2 * kSampleFrames);
    middle = playFrames(kSampleFrames);
    playFrames(kLongPlayFrames / 2 - 2 * kSampleFrames);
    end = playFrames(kSampleFrames);
    objectsAtEnd = world.objects().size();

    play.letGo();
  }
  std::filesystem::remove_all(data);
  engine::bench::figure("frame-cost-start", start * 1e6, "us");
  engine::bench::figure("frame-cost-100k", middle * 1e6, "us");
  engine::bench::figure("frame-cost-200k", end * 1e6, "us");
  // A ratio of 1 means no growth; 50 us at the start and 60 us at the end give 1.2.
  engine::bench::figure("frame-growth-200k", end / start, "ratio");
  engine::bench::figure("frame-growth-stars-caught", caught, "stars");
  engine::bench::figure("frame-growth-objects-start", double(objectsAtStart), "objects");
  engine::bench::figure("frame-growth-objects-200k", double(objectsAtEnd), "objects");
}
// A second iteration would overwrite the samples and add its catches to the same count, so the
// benchmark is held to one.
BENCHMARK(FrameGrowth)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
