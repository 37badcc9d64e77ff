// libFuzzer target: a scene file as the loader meets it, built into a world with the game's
// real templates, sprites and components, then run for a few frames. Nothing in a file may
// crash the game or leak.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/ContentFiles.h"
#include "fuzz/FuzzWorld.h"

namespace {

constexpr int kFrames = 5;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  prepareFuzzProcess();
  std::string error;
  auto scene = engine::parseContentJson(std::string_view(reinterpret_cast<const char*>(bytes), size), "fuzz", error);
  if (!scene) return 0;
  engine::World world(fuzzWorldConfig());
  world.addObjects(*scene, "scenes/fuzz.json");
  for (int i = 0; i < kFrames; ++i) world.frame(1.0f / 60);
  engine::logging::clear();
  return 0;
}
