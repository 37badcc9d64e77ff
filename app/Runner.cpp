#include "app/Runner.h"

#include <charconv>
#include <cstdio>
#include <fstream>

#include "engine/core/Dump.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"

namespace app {

namespace {

constexpr float kFrameSeconds = 1.0f / 60;

void installTracePrinter() {
  engine::logging::setSink([](const engine::LogLine& line) {
    const char* kind = line.level == engine::LogLevel::Error ? "error: " : "";
    std::printf("[%9.3f] %s%s\n", line.gameSeconds, kind, line.text.c_str());
    std::fflush(stdout);
  });
}

// The start scene's name: a build index or a name.
std::string startScene(const Options& o, const engine::World& world) {
  if (o.scene.empty()) return world.buildList().empty() ? "" : world.buildList().front();
  int index = 0;
  auto [end, ec] = std::from_chars(o.scene.data(), o.scene.data() + o.scene.size(), index);
  if (ec != std::errc() || end != o.scene.data() + o.scene.size()) return o.scene;
  if (index < 0 || index >= static_cast<int>(world.buildList().size())) return o.scene;
  return world.buildList()[index];
}

bool writeDump(const engine::World& world, const std::string& file) {
  std::ofstream out(file);
  out << engine::dumpWorld(world).dump(2) << "\n";
  if (out) return true;
  std::fprintf(stderr, "tovendale: cannot write the dump to %s\n", file.c_str());
  return false;
}

}  // namespace

const char* versionText() { return "0.1.0"; }

int run(const Options& o) {
  if (!o.dataDir.empty()) engine::setDataFolder(o.dataDir);
  if (o.trace) installTracePrinter();
  engine::WorldConfig config;
  config.seed = o.seedGiven ? o.seed : static_cast<uint64_t>(std::time(nullptr));
  config.headless = o.headless;
  engine::World world(config);
  std::string scene = startScene(o, world);
  try {
    world.loadSceneNow(scene);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tovendale: %s\n", e.what());
    return 1;
  }
  std::string shown;
  auto limitFrames = o.seconds ? static_cast<long long>(*o.seconds / kFrameSeconds + 0.5) : -1;
  for (long long frame = 0; limitFrames < 0 || frame < limitFrames; ++frame) {
    world.frame(kFrameSeconds);
    if (o.trace && world.sceneName() != shown) {
      shown = world.sceneName();
      std::printf("[%9.3f] scene %s\n", world.time().time, shown.c_str());
    }
    if (world.quitRequested()) break;
  }
  if (!o.dumpFile.empty() && !writeDump(world, o.dumpFile)) return 1;
  return 0;
}

}  // namespace app
