// Log — the engine's debug and error logs.
//
// Every line carries the game time at which it was written. Tests capture the
// lines; `--trace` prints them as they come.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Error };

struct LogLine {
  LogLevel level;
  double gameSeconds;  // game time when the line was written
  std::string text;
};

// Writes a debug line ("Hello", positions and the like; no behaviour hangs on it).
void log(std::string_view text);
// Writes an error line; `subsystem` is a short tag such as "prefs" or "scene".
void logError(std::string_view subsystem, std::string_view text);

namespace logging {
// Every line written since the last clear(), oldest first.
const std::vector<LogLine>& lines();
void clear();
// True when some captured line contains `needle` (at the given level).
bool contains(std::string_view needle, LogLevel level = LogLevel::Debug);
bool containsError(std::string_view needle);
// Called for every line as it is written (the `--trace` printer); empty to stop.
void setSink(std::function<void(const LogLine&)> sink);
// The game time stamped on new lines; the world sets it every frame.
void setGameTime(double seconds);
// Keeps at most this many lines in memory (oldest dropped first).
void setCapacity(size_t lines);
}  // namespace logging

}  // namespace engine
