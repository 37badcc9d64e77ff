// libFuzzer target: an input script, parsed and (when it parses) replayed against the main
// menu for a few seconds of game time.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "fuzz/FuzzWorld.h"

namespace {

constexpr int kFrames = 180;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  prepareFuzzProcess();
  app::ParsedScript script = app::parseScript(std::string(reinterpret_cast<const char*>(bytes), size), "fuzz.txt");
  if (!script.error.empty()) return 0;
  // Files are written only where a person asked for them, never where the fuzzer says.
  std::erase_if(script.commands, [](const app::ScriptCommand& c) {
    return c.kind == app::ScriptCommand::Dump || c.kind == app::ScriptCommand::screenshot;
  });
  engine::World world(fuzzWorldConfig());
  try {
    world.loadSceneNow("1.MainMenu");
  } catch (const std::exception& e) {
    // The content under the fuzzer changed to one this build does not know: not the script's
    // fault, and not a finding.
    std::fprintf(stderr, "fuzz_script: the main menu does not load: %s\n", e.what());
    return -1;
  }
  app::ScriptPlayer player(script, world);
  for (int i = 0; i < kFrames && !player.finished(); ++i) {
    player.beforeFrame();
    world.frame(1.0f / 60);
    player.afterFrame();
  }
  engine::logging::clear();
  return 0;
}
