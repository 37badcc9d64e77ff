// libFuzzer target: a scene file as the loader meets it, built into a world with the game's
// real templates, sprites and components, then run for a few frames. Nothing in a file may
// crash the game or leak.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/core/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"

namespace {

constexpr int kFrames = 5;

void quietOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::logging::setCapacity(64);
  std::filesystem::path data = std::filesystem::temp_directory_path() / "tovendale-fuzz-data";
  std::filesystem::create_directories(data);
  engine::setDataFolder(data);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  quietOnce();
  std::string error;
  auto scene = engine::parseContentJson(std::string_view(reinterpret_cast<const char*>(bytes), size), "fuzz", error);
  if (!scene) return 0;
  engine::WorldConfig config;
  config.headless = true;
  config.backgroundLoads = false;
  engine::World world(config);
  world.addObjects(*scene, "scenes/fuzz.json");
  for (int i = 0; i < kFrames; ++i) world.frame(1.0f / 60);
  engine::logging::clear();
  return 0;
}
