#pragma once
// Memory for the small objects a scene is made of: scene objects, their components, handles'
// anchors, timed routines' frames, the physics engine's bodies, shapes and broadphase nodes.
// Blocks come in sizes of kGrain bytes up to kLargest, each size carved in turn from slabs of
// its own; larger ones come from the heap as usual. So the objects of one kind made one after
// another (a crowd's thousands of controllers, players, transforms, bodies) lie side by side
// in memory, in the order a frame visits them, instead of interleaved with everything else
// each zombie made: a pass over a big crowd streams through memory instead of waiting on every
// object, and a steady frame that starts routines (a crowd's clip changes start one each)
// allocates nothing.
//
// A released block is kept for the next one of its size; slabs are never given back, so the
// pool holds as many blocks of each size as were ever in use at once. Any thread may allocate
// and release (templates are built on the scene-loading thread). Under AddressSanitizer a kept
// block is poisoned until it is handed out again.
#include <cstddef>
#include <new>

namespace engine {

class SlabPool {
 public:
  static constexpr size_t kGrain = 16;
  static constexpr size_t kLargest = 2048;
  static constexpr size_t kSlabBytes = 64 * 1024;

  // A block of at least `size` bytes, aligned to kGrain (16, what the physics engine needs).
  static void* Allocate(size_t size);
  // Gives back a block from Allocate; `size` is the size asked for.
  static void Release(void* block, size_t size);
  // For callers that free without the size (the physics engine): the size is kept in front
  // of the block.
  static void* AllocateSized(size_t size);
  static void ReleaseSized(void* block);
};

// A base that gives a class (and every class made from it) its memory from the pool.
struct SlabPooled {
  static void* operator new(size_t size) { return SlabPool::Allocate(size); }
  static void operator delete(void* block, size_t size) { SlabPool::Release(block, size); }
};

// A standard allocator over the pool, for std::allocate_shared and containers of small nodes.
template <class T>
struct SlabAllocator {
  using value_type = T;
  SlabAllocator() = default;
  template <class U>
  SlabAllocator(const SlabAllocator<U>&) {}
  T* allocate(size_t n) { return static_cast<T*>(SlabPool::Allocate(n * sizeof(T))); }
  void deallocate(T* p, size_t n) { SlabPool::Release(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const SlabAllocator<U>&) const { return true; }
};

}  // namespace engine
