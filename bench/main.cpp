// tovendale_bench [FILTER] — runs the benchmarks whose names contain FILTER, then prints
// each figure as `name: value unit`.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/Figures.h"

namespace engine::bench {

namespace {
// The map is built on first use and keeps its keys sorted, so figures print in name order, not in
// the order they were measured.
std::map<std::string, std::string>& figures() {
  static std::map<std::string, std::string> f;
  return f;
}

// The library reads its filter as a regular expression; escaping makes "a.b" match only a literal
// dot.
std::string escapeRegex(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) out += '\\';
    out += c;
  }
  return out;
}
}  // namespace

void figure(const std::string& name, double value, const std::string& unit) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", value);
  // A repeated name overwrites the earlier value. The library may call a benchmark several times
  // while it settles the iteration count, and the last call's figure is the one kept.
  figures()[name] = std::string(text) + " " + unit;
}

void printFigures() {
  for (auto& [name, value] : figures()) std::printf("%s: %s\n", name.c_str(), value.c_str());
}

}  // namespace engine::bench

int main(int argc, char** argv) {
  std::vector<std::string> args{argv[0]};
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    args.push_back(a.starts_with("--") ? a : "--benchmark_filter=" + engine::bench::escapeRegex(a));
  }
  std::vector<char*> cargs;
  // Pointers are taken only once args is complete, since a later push_back could move the strings
  // and leave them dangling.
  for (auto& a : args) cargs.push_back(a.data());
  int n = static_cast<int>(cargs.size());
  benchmark::Initialize(&n, cargs.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  engine::bench::printFigures();
  return 0;
}
