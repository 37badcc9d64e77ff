// AllocCounter — counts the heap allocations made while counting is on (the bench binary
// replaces operator new for this; nothing else does).
#pragma once

#include <cstdint>

namespace engine::bench {

void startCountingAllocations();
// Allocations since startCountingAllocations(); counting stops.
uint64_t stopCountingAllocations();

}  // namespace engine::bench
