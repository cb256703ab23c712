/*
 * Recycles blocks through per-thread free lists, one for each size class, with the link to the
 * next block stored inside the free block itself.
 */
#include "engine/core/RoutineFramePool.h"

#include <new>

namespace engine {

namespace {

struct FreeBlock {
  FreeBlock* next;
};

constexpr size_t kClasses = RoutineFramePool::kLargest / RoutineFramePool::kGrain;

// The kept blocks of each size class: class c holds blocks of (c + 1) * kGrain bytes.
thread_local FreeBlock* freeLists[kClasses] = {};

// Rounds up, counting from zero: 64 gives 0, 65 gives 1, 2048 gives 31. Zero would wrap around, so
// callers divert it first.
size_t ClassOf(size_t size) { return (size + RoutineFramePool::kGrain - 1) / RoutineFramePool::kGrain - 1; }

}  // namespace

void* RoutineFramePool::Allocate(size_t size) {
  if (size == 0 || size > kLargest) return ::operator new(size);
  const size_t c = ClassOf(size);
  if (FreeBlock* block = freeLists[c]) {
    freeLists[c] = block->next;
    return block;
  }
  return ::operator new((c + 1) * kGrain);
}

void RoutineFramePool::Release(void* block, size_t size) {
  if (!block) return;
  if (size == 0 || size > kLargest) {
    ::operator delete(block);
    return;
  }
  const size_t c = ClassOf(size);
  freeLists[c] = new (block) FreeBlock{freeLists[c]};
}

}  // namespace engine
