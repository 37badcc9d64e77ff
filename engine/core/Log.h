// Log — the engine's debug and error logs.
//
// Every line carries the game time at which it was written. Tests capture the
// lines; `--trace` prints them as they come (debug lines only when asked for); the game also hands every error and
// warning to its error outputs (stderr and tovendale.log in the data folder), trace or not.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// In rising order: a debug line is a developer's breadcrumb, an info line what the game did.
enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
  LogLevel level;
  double gameSeconds;  // game time when the line was written
  std::string text;
};

// Writes an info line (a scene change, a sound played, what a service did).
void log(std::string_view text);
// Writes a debug line: a developer's breadcrumb ("At LoadConfig", a list's size) that no
// behaviour hangs on and a trace shows only when asked for.
void logDebug(std::string_view text);
// Writes an error line; `subsystem` is a short tag such as "prefs" or "scene".
void logError(std::string_view subsystem, std::string_view text);
// Writes a warning: something the player or a parent should know, though nothing failed yet.
void logWarning(std::string_view subsystem, std::string_view text);

namespace logging {
// Every line written since the last clear(), oldest first.
const std::vector<LogLine>& lines();
void clear();
// True when some captured line contains `needle` (at the given level).
bool contains(std::string_view needle, LogLevel level = LogLevel::Info);
bool containsError(std::string_view needle);
// Called for every line as it is written (the `--trace` printer); empty to stop.
void setSink(std::function<void(const LogLine&)> sink);
// Called for every warning and error, whatever sink is set (the game's stderr and log
// file); empty to stop.
void setErrorOutput(std::function<void(const LogLine&)> output);
// The game time stamped on new lines; the world sets it every frame.
void setGameTime(double seconds);
// Keeps at most this many lines in memory (oldest dropped first).
void setCapacity(size_t lines);
}  // namespace logging

}  // namespace engine
