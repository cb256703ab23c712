#pragma once
// Counts the process's heap allocations (malloc, calloc, realloc and the aligned ones, so
// operator new and Bullet's allocator too), for benchmarks that must show a frame allocates
// nothing. The count covers every thread; the headless benchmarks run one.
#include <cstdint>

namespace bench {

uint64_t AllocationCount();

}  // namespace bench
