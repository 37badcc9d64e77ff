/*
 * Stamps each log line with the game time, hands it to the installed outputs and keeps it in
 * memory for later searches. The public log functions all end in write(), which works on the
 * single LogState under its mutex. The functions in `logging` set the outputs, time and capacity
 * that write() reads, and search or clear what it stored.
 */
#include "engine/core/Log.h"

#include <mutex>

namespace engine {
namespace {

// Lines may come from worker threads (a download checked off the frame loop); the sinks
// may write lines of their own, hence recursive.
struct LogState {
  std::recursive_mutex mutex;
  std::vector<LogLine> lines;
  std::function<void(const LogLine&)> sink;
  std::function<void(const LogLine&)> errorOutput;
  double gameSeconds = 0;
  size_t capacity = 100000;
};

LogState& state() {
  // Built on first use, so a line logged during static initialization already finds a working
  // state.
  static LogState s;
  return s;
}

void write(LogLevel level, std::string text) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  LogLine line{level, s.gameSeconds, std::move(text)};
  // Outputs run with the lock held and before the line is stored. A line that an output logs
  // itself is therefore stored ahead of the one that caused it, and an output that logs on every
  // call would recurse without end.
  if (s.sink) s.sink(line);
  if (s.errorOutput && level >= LogLevel::Warning) s.errorOutput(line);
  // Drops the older half at once, so the costly shift of the vector is rare: at 100000 lines,
  // 50000 go and 50000 stay.
  if (s.lines.size() >= s.capacity) s.lines.erase(s.lines.begin(), s.lines.begin() + s.capacity / 2);
  s.lines.push_back(std::move(line));
}

}  // namespace

void log(std::string_view text) { write(LogLevel::Info, std::string(text)); }
void logDebug(std::string_view text) { write(LogLevel::Debug, std::string(text)); }

namespace {
std::string tagged(std::string_view subsystem, std::string_view text) {
  std::string line;
  // The 3 covers the two brackets and the space.
  line.reserve(subsystem.size() + text.size() + 3);
  line.append("[").append(subsystem).append("] ").append(text);
  return line;
}
}  // namespace

void logError(std::string_view subsystem, std::string_view text) { write(LogLevel::Error, tagged(subsystem, text)); }

void logWarning(std::string_view subsystem, std::string_view text) {
  write(LogLevel::Warning, tagged(subsystem, text));
}

namespace logging {

const std::vector<LogLine>& lines() { return state().lines; }
void clear() {
  std::lock_guard lock(state().mutex);
  state().lines.clear();
}

bool contains(std::string_view needle, LogLevel level) {
  std::lock_guard lock(state().mutex);
  // The level must match exactly: a search at Info does not find an error line.
  for (const auto& l : state().lines)
    if (l.level == level && l.text.find(needle) != std::string::npos) return true;
  return false;
}

bool containsError(std::string_view needle) { return contains(needle, LogLevel::Error); }
void setSink(std::function<void(const LogLine&)> sink) {
  std::lock_guard lock(state().mutex);
  state().sink = std::move(sink);
}
void setErrorOutput(std::function<void(const LogLine&)> output) {
  std::lock_guard lock(state().mutex);
  state().errorOutput = std::move(output);
}
void setGameTime(double seconds) {
  std::lock_guard lock(state().mutex);
  state().gameSeconds = seconds;
}
void setCapacity(size_t lines) {
  std::lock_guard lock(state().mutex);
  // Below 2, half the capacity rounds to 0 and write() would drop nothing when full.
  state().capacity = lines < 2 ? 2 : lines;
}

}  // namespace logging
}  // namespace engine
