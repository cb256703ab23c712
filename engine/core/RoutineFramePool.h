#pragma once
// Memory for timed routines: their coroutine frames and the scheduler's entries. A finished
// routine's block is kept for the next one of its size, so a steady frame that starts routines
// (a crowd's clip changes start one each) allocates nothing. Blocks are grouped in sizes of
// 64 bytes up to kLargest; larger ones come from the heap as usual. The kept blocks are as
// many as were ever in use at once; each thread keeps its own.
#include <cstddef>

namespace engine {

class RoutineFramePool {
 public:
  static constexpr size_t kGrain = 64;
  static constexpr size_t kLargest = 2048;

  static void* Allocate(size_t size);
  static void Release(void* block, size_t size);
};

}  // namespace engine
