// The physics engine allocates from the slab pool: a crowd's bodies, shapes, broadphase
// proxies and tree nodes each lie side by side with the others of their kind, so a step that
// updates thousands of moving bodies walks memory in order. Installed before main, ahead of
// the first allocation the engine makes, so every block it frees came from the pool.
#include <LinearMath/btAlignedAllocator.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SlabPool.h"

namespace engine::physics {
namespace {

void* Allocate(size_t size, int alignment) {
  // The pool's blocks are 16-aligned, all the engine ever asks for; a wider alignment would be
  // a new Bullet, and fails loudly rather than misaligned.
  if (alignment <= static_cast<int>(SlabPool::kGrain)) return SlabPool::AllocateSized(size);
  Log::Error("Bullet asked for memory aligned to " + std::to_string(alignment) +
             " bytes; the slab pool gives 16");
  return nullptr;
}

void Release(void* block) { SlabPool::ReleaseSized(block); }

const bool kInstalled = [] {
  btAlignedAllocSetCustomAligned(Allocate, Release);
  return true;
}();

}  // namespace
}  // namespace engine::physics
