/*
 * Replaces the global operator new and delete with malloc and free, so plain allocations made
 * anywhere in the program pass through one function, which counts them while counting is on.
 * Starting resets the count and stopping returns it. The flag and the count are atomics shared by
 * all threads.
 */
#include "bench/AllocCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> counting{false};
std::atomic<uint64_t> allocations{0};

// TOVENDALE_ALLOC_TRACE=N prints where the first N counted allocations come from, to find
// what a steady frame still allocates.
long traceLeft = [] {
  const char* n = std::getenv("TOVENDALE_ALLOC_TRACE");
  return n ? std::atol(n) : 0L;
}();
thread_local bool tracing = false;

void trace() {
  // Collecting or printing a backtrace may itself allocate. The per-thread flag keeps that
  // allocation from entering trace() again, though it is still counted.
  if (tracing || traceLeft <= 0) return;
  tracing = true;
  --traceLeft;
  void* frames[24];
  int n = backtrace(frames, 24);
  backtrace_symbols_fd(frames, n, 2);
  write(2, "--\n", 3);
  tracing = false;
}

void* allocate(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    trace();
  }
  // malloc(0) may return null, which would look like exhausted memory, so a request for 0 bytes
  // asks for 1.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace engine::bench {

void startCountingAllocations() {
  allocations = 0;
  counting = true;
}

uint64_t stopCountingAllocations() {
  counting = false;
  return allocations.load();
}

}  // namespace engine::bench
