// measure_run OUT PROGRAM [ARG...] — runs PROGRAM and writes "cpuSeconds wallSeconds
// peakKilobytes exitStatus" to OUT. A process started straight from the benchmark would
// carry the benchmark's own memory into its peak (the fork's copy counts until the exec);
// this small program is the parent instead, so the figure is the program's own peak.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: measure_run OUT PROGRAM [ARG...]\n");
    return 2;
  }
  auto start = std::chrono::steady_clock::now();
  pid_t child = fork();
  if (child == 0) {
    execv(argv[2], argv + 2);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) < 0) return 1;
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  double cpu =
      usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
  FILE* out = std::fopen(argv[1], "w");
  if (!out) return 1;
  std::fprintf(out, "%.6f %.6f %ld %d\n", cpu, wall, usage.ru_maxrss, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  std::fclose(out);
  return 0;
}
