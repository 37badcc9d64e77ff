// Start-up figure: from nothing to the splash's first drawn frame, headless, with fresh
// fonts, sprite caches and world each time.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/ChildRun.h"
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

namespace {

// Wall time of a whole process run, seconds.
double runSeconds(const std::string& command) {
  auto start = std::chrono::steady_clock::now();
  int status = std::system(command.c_str());
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return status == 0 ? seconds : -1;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? -1 : v[v.size() / 2];
}

// The game's process from start to the splash's first presented frame (in SDL's offscreen
// window), against a bare SDL program that opens the same window and presents one frame.
void StartVersusBareSdl(benchmark::State& state) {
  auto data = std::filesystem::temp_directory_path() / ("tovendale-bench-start-" + std::to_string(::getpid()));
  const std::string env = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ";
  const std::string game =
      env + "'" + engine::bench::gameBinary() + "' --seconds 0.001 --data '" + data.string() + "' >/dev/null 2>&1";
  const std::string bare = env + "'" + BARE_SDL_BIN + "' >/dev/null 2>&1";
  std::vector<double> ours, theirs;
  for (auto _ : state)
    for (int i = 0; i < 7; ++i) ours.push_back(runSeconds(game)), theirs.push_back(runSeconds(bare));
  std::filesystem::remove_all(data);
  double a = median(ours), b = median(theirs);
  if (a <= 0 || b <= 0) return state.SkipWithError("a run failed");
  engine::bench::figure("start-process-to-first-frame", a * 1e3, "ms");
  engine::bench::figure("start-vs-bare-sdl", a / b, "ratio");
}
BENCHMARK(StartVersusBareSdl)->Unit(benchmark::kMillisecond)->Iterations(1);

// Seconds from the exec of `argv` to the first line of its output that contains `marker`
// (each program says so right after its first frame is presented); -1 when it never does.
double secondsToMarker(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                       const std::string& marker) {
  int out[2];
  if (::pipe(out) != 0) return -1;
  auto start = std::chrono::steady_clock::now();
  pid_t child = ::fork();
  if (child == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  ::close(out[1]);
  double seconds = -1;
  std::string seen;
  char buffer[4096];
  for (ssize_t n; seconds < 0 && (n = ::read(out[0], buffer, sizeof buffer)) > 0;) {
    seen.append(buffer, size_t(n));
    if (seen.find(marker) != std::string::npos)
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return seconds;
}

// From exec to the first presented frame, in a real window where there is a display (SDL's
// offscreen one otherwise): the game (its splash) against a bare SDL program opening the
// same window. Runs alternate; medians of seven.
void StartToPresentedVersusBareSdl(benchmark::State& state) {
  auto data = std::filesystem::temp_directory_path() / ("tovendale-bench-present-" + std::to_string(::getpid()));
  std::vector<std::string> env{std::getenv("DISPLAY") ? "SDL_VIDEODRIVER=x11" : "SDL_VIDEODRIVER=offscreen",
                               "SDL_AUDIODRIVER=dummy"};
  std::vector<double> ours, theirs;
  for (auto _ : state)
    for (int i = 0; i < 7; ++i) {
      std::filesystem::remove_all(data);
      ours.push_back(secondsToMarker(
          {engine::bench::gameBinary(), "--trace", "--seconds", "0.05", "--data", data.string()}, env, "] scene "));
      theirs.push_back(secondsToMarker({BARE_SDL_BIN}, env, "presented"));
    }
  std::filesystem::remove_all(data);
  double a = median(ours), b = median(theirs);
  if (a <= 0 || b <= 0) return state.SkipWithError("a run never presented a frame");
  engine::bench::figure("start-to-presented", a * 1e3, "ms");
  engine::bench::figure("start-to-presented-bare-sdl", b * 1e3, "ms");
  engine::bench::figure("start-to-presented-vs-bare-sdl", a / b, "ratio");
}
BENCHMARK(StartToPresentedVersusBareSdl)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
