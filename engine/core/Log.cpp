#include "engine/core/Log.h"

namespace engine {
namespace {

struct LogState {
  std::vector<LogLine> lines;
  std::function<void(const LogLine&)> sink;
  std::function<void(const LogLine&)> errorOutput;
  double gameSeconds = 0;
  size_t capacity = 100000;
};

LogState& state() {
  static LogState s;
  return s;
}

void write(LogLevel level, std::string text) {
  auto& s = state();
  LogLine line{level, s.gameSeconds, std::move(text)};
  if (s.sink) s.sink(line);
  if (s.errorOutput && level != LogLevel::Debug) s.errorOutput(line);
  if (s.lines.size() >= s.capacity) s.lines.erase(s.lines.begin(), s.lines.begin() + s.capacity / 2);
  s.lines.push_back(std::move(line));
}

}  // namespace

void log(std::string_view text) { write(LogLevel::Debug, std::string(text)); }

namespace {
std::string tagged(std::string_view subsystem, std::string_view text) {
  std::string line;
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
void clear() { state().lines.clear(); }

bool contains(std::string_view needle, LogLevel level) {
  for (const auto& l : state().lines)
    if (l.level == level && l.text.find(needle) != std::string::npos) return true;
  return false;
}

bool containsError(std::string_view needle) { return contains(needle, LogLevel::Error); }
void setSink(std::function<void(const LogLine&)> sink) { state().sink = std::move(sink); }
void setErrorOutput(std::function<void(const LogLine&)> output) { state().errorOutput = std::move(output); }
void setGameTime(double seconds) { state().gameSeconds = seconds; }
void setCapacity(size_t lines) { state().capacity = lines < 2 ? 2 : lines; }

}  // namespace logging
}  // namespace engine
