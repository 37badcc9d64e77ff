/*
 * Measures a program by forking a child that becomes the measure_run helper, which is given a
 * report path, the program and its arguments. The parent waits, reads the figures from the report
 * and deletes it.
 */
#include "bench/ChildRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine::bench {

std::string gameBinary() {
  const char* other = std::getenv("TOVENDALE_BENCH_GAME");
  return other && *other ? other : TOVENDALE_BIN;
}

ChildRun runMeasured(const std::string& program, const std::vector<std::string>& args,
                     const std::vector<std::string>& env) {
  // The process id and this counter keep report names apart between processes and between runs.
  static int runs = 0;
  auto report = std::filesystem::temp_directory_path() /
                ("tovendale-bench-run-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
  pid_t child = ::fork();
  if (child == 0) {
    for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
    std::string out = report.string();
    std::vector<char*> argv{const_cast<char*>(MEASURE_RUN_BIN), out.data(), const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (!std::freopen("/dev/null", "w", stdout)) ::_exit(126);
    ::execv(MEASURE_RUN_BIN, argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ChildRun r;
  long peakKb = 0;
  int exitStatus = -1;
  std::ifstream in(report);
  // All four values must be read for ok to become true; a missing or short report leaves it false.
  if (in >> r.cpuSeconds >> r.wallSeconds >> peakKb >> exitStatus) r.ok = exitStatus == 0;
  r.peakMb = peakKb / 1024.0;
  std::error_code ignored;
  std::filesystem::remove(report, ignored);
  return r;
}

}  // namespace engine::bench
