// ChildRun — runs a program as a child of the small measure_run helper and reads back its
// own CPU time, wall time and peak memory.
#pragma once

#include <string>
#include <vector>

namespace engine::bench {

struct ChildRun {
  double cpuSeconds = 0, wallSeconds = 0, peakMb = 0;
  bool ok = false;  // exited with status 0
};

// The game binary measured: this build's, or TOVENDALE_BENCH_GAME (another build, for a
// before-and-after comparison in one run).
std::string gameBinary();
// Runs `program` with `args`, the environment plus `env` ("NAME=value"), stdout discarded.
ChildRun runMeasured(const std::string& program, const std::vector<std::string>& args,
                     const std::vector<std::string>& env = {});

}  // namespace engine::bench
