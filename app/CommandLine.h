// CommandLine — the options of `tovendale`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace app {

// The longest game time a run or a script may ask for (a day): anything later is a mistake
// that would keep a headless run busy for ever.
inline constexpr double kMaxGameSeconds = 24 * 60 * 60;

struct Options {
  bool headless = false;
  std::string dataDir;            // empty: $XDG_DATA_HOME/tovendale
  std::string scene;              // name or build index; empty: index 0
  std::optional<double> seconds;  // game seconds to run, then exit
  uint64_t seed = 0;              // 0: seeded from the clock
  bool seedGiven = false;
  bool trace = false;
  engine::LogLevel traceLevel = engine::LogLevel::Info;  // the lowest level --trace prints
  std::string dumpFile;
  std::string scriptFile;
  std::vector<std::string> settings;  // --set key=value, in order
  bool deliverReminders = false;
  long long monkeyEvents = 0;  // > 0: a restless random player sends this many events
  bool help = false;
  bool version = false;
};

struct ParseResult {
  Options options;
  std::string error;  // non-empty: bad arguments
};

ParseResult parseCommandLine(const std::vector<std::string>& args);
const char* usageText();

}  // namespace app
