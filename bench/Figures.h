// Figures — the lines `figure-name: value unit` that the benchmarks print for the README's
// budgets. A benchmark measures its own figure and reports it here; main prints them all
// after the run (the last report of a name wins, so repeated runs give the final value).
#pragma once

#include <chrono>
#include <string>

namespace engine::bench {

void figure(const std::string& name, double value, const std::string& unit);
void printFigures();

// Wall-clock seconds spent inside the timed loop of one benchmark run.
class Stopwatch {
 public:
  void start() { begin_ = std::chrono::steady_clock::now(); }
  void stop() { total_ += std::chrono::steady_clock::now() - begin_; }
  double seconds() const { return std::chrono::duration<double>(total_).count(); }

 private:
  std::chrono::steady_clock::time_point begin_;
  std::chrono::steady_clock::duration total_{};
};

}  // namespace engine::bench
