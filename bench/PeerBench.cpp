// Our CPU per frame for the busiest play scene against Godot 3 running the same scene
// (bench/peers/godot), both measured in this run. Skipped when godot3-server is missing
// (scripts/bench installs it).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/Figures.h"
#include "bench/ScenePlay.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/DataFolder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteRenderer.h"

namespace {

namespace fs = std::filesystem;
using engine::bench::figure;
using engine::bench::Stopwatch;

constexpr int kPeerFrames = 600;

// Loads each play scene in turn and keeps the name of the one with the most objects; on a tie the
// earlier one stays. The world is left on the last scene tried, so the caller has to load the
// winner again.
std::string busiest(engine::World& world) {
  std::string best;
  size_t most = 0;
  for (const std::string& scene : engine::bench::playScenes(world)) {
    world.loadSceneNow(scene);
    if (world.objects().size() > most) most = world.objects().size(), best = scene;
  }
  return best;
}

engine::Json countsOf(engine::World& world) {
  size_t triggers = 0, behaviours = 0;
  for (auto* area : world.findObjectsOfType<engine::BoxCollider2D>()) triggers += area->isTrigger();
  // A component counts as a behaviour only if its type has the update hook, since those are the
  // ones that cost time every frame.
  for (engine::GameObject* go : world.objects())
    for (const auto& c : go->components()) behaviours += (c->type().hooks & engine::HookUpdate) != 0;
  auto* tweens = world.system<engine::TweenSystem>();
  return {{"sprites", world.findObjectsOfType<engine::Graphic>().size() +
                          world.findObjectsOfType<engine::SpriteRenderer>().size()},
          {"bodies", world.findObjectsOfType<engine::Rigidbody2D>().size()},
          {"triggers", triggers},
          {"behaviours", behaviours},
          {"tweens", tweens ? tweens->size() : 0}};
}

// Godot's wall time per frame, or a negative number when it cannot run here.
double godotFrameMs(const fs::path& counts) {
  std::string project = std::string(TOVENDALE_SOURCE_DIR) + "/bench/peers/godot";
  // The single quotes keep a path with spaces as one argument. The script receives the counts file
  // and the number of frames, the same 600 that our side runs.
  std::string cmd = "godot3-server --no-window --fixed-fps 60 --path '" + project + "' -- '" + counts.string() + "' " +
                    std::to_string(kPeerFrames) + " 2>/dev/null";
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return -1;
  std::string out;
  std::array<char, 4096> buf;
  while (size_t n = std::fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
  ::pclose(p);
  auto at = out.find("peer-frame-ms: ");
  // The marker is 15 characters long, so the number starts at at + 15; stod stops at the first
  // character that is not part of it. Output without the marker gives -1.
  return at == std::string::npos ? -1 : std::stod(out.substr(at + 15));
}

void PeerGodotSameScene(benchmark::State& state) {
  if (std::system("command -v godot3-server >/dev/null 2>&1") != 0)
    return state.SkipWithError("godot3-server is not installed (scripts/bench installs it)");
  // The process id keeps the folders of two simultaneous runs apart.
  fs::path data = fs::temp_directory_path() / ("tovendale-bench-peer-" + std::to_string(::getpid()));
  fs::create_directories(data);
  engine::setDataFolder(data);
  engine::WorldConfig config;
  config.backgroundLoads = false;
  engine::World world(config);
  std::string scene = busiest(world);
  world.loadSceneNow(scene);
  // One second of frames runs before counting, so the counts describe the scene in motion, with
  // the tweens that its start has set going.
  for (int i = 0; i < 60; ++i) world.frame(1.0f / 60);
  engine::Json counts = countsOf(world);
  std::ofstream(data / "counts.json") << counts.dump();
  for (auto& [kind, n] : counts.items()) figure("peer-scene-" + kind, n.get<double>(), "count");
  engine::bench::ScenePlay play(world);
  double ours = 0, theirs = -1;
  for (auto _ : state) {
    // These 60 frames warm up the scripted play and are not timed.
    for (int i = 0; i < 60; ++i) play.beforeFrame(), world.frame(1.0f / 60);
    Stopwatch clock;
    clock.start();
    for (int i = 0; i < kPeerFrames; ++i) play.beforeFrame(), world.frame(1.0f / 60);
    clock.stop();
    ours = clock.seconds() * 1e3 / kPeerFrames;
    // Godot starts only after our clock has stopped, so the two do not compete for the CPU. It
    // reads counts.json, which is why the folder is removed only after the loop.
    theirs = godotFrameMs(data / "counts.json");
  }
  fs::remove_all(data);
  // This catches the -1 of a failed run and also a zero, which could not serve as the divisor
  // below.
  if (theirs <= 0) return state.SkipWithError("godot3-server did not report a frame time");
  figure("peer-godot-frame", theirs, "ms");
  // Below 1 our frame is the cheaper one: 2 ms against 4 ms gives 0.5.
  figure("peer-godot-same-scene", ours / theirs, "ratio");
}
BENCHMARK(PeerGodotSameScene)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
