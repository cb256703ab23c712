/*
 * Rounds each request up to a size class, then pops that class's free list or, if it is empty,
 * carves from its newest slab. Release works out the class again from the size it is given, while
 * the sized pair keeps that size in a header. One mutex guards the lists and carve pointers; zero
 * and oversized requests bypass it for the heap.
 */
#include "engine/core/SlabPool.h"

#include <mutex>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define DD_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define DD_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define DD_POISON(p, n) ((void)(p), (void)(n))
#define DD_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

namespace {

struct FreeBlock {
  FreeBlock* next;
};

constexpr size_t kClasses = SlabPool::kLargest / SlabPool::kGrain;

// Rounds up to a zero-based class: 16 gives 0, 17 gives 1 (32-byte blocks), 2048 gives 127, the
// last. Size 0 would wrap, so callers filter it out first.
size_t ClassOf(size_t size) { return (size + SlabPool::kGrain - 1) / SlabPool::kGrain - 1; }
size_t BlockBytes(size_t c) { return (c + 1) * SlabPool::kGrain; }

struct Pools {
  std::mutex lock;
  FreeBlock* kept[kClasses] = {};
  char* carve[kClasses] = {};  // the next block of the size's newest slab
  char* end[kClasses] = {};
  std::vector<char*> slabs;  // every slab, so the memory stays reachable for leak checkers
};

// Never destroyed: objects may still be released while static objects are torn down.
Pools& ThePools() {
  static Pools* pools = new Pools;
  return *pools;
}

void* Take(Pools& p, size_t c) {
  if (FreeBlock* block = p.kept[c]) {
    // The link lives inside the poisoned block, so unpoison before reading next.
    DD_UNPOISON(block, BlockBytes(c));
    p.kept[c] = block->next;
    return block;
  }
  const size_t bytes = BlockBytes(c);
  // A tail too short for a block is abandoned: 48-byte blocks leave 16 bytes of each slab unused.
  if (p.carve[c] == nullptr || p.carve[c] + bytes > p.end[c]) {
    char* slab = static_cast<char*>(::operator new(SlabPool::kSlabBytes));
    DD_POISON(slab, SlabPool::kSlabBytes);
    p.slabs.push_back(slab);
    p.carve[c] = slab;
    p.end[c] = slab + SlabPool::kSlabBytes;
  }
  char* block = p.carve[c];
  p.carve[c] += bytes;
  DD_UNPOISON(block, bytes);
  return block;
}

// The sized blocks' header: the size asked for, padded so the block stays 16-aligned.
struct alignas(SlabPool::kGrain) SizeHeader {
  size_t size;
};

}  // namespace

void* SlabPool::Allocate(size_t size) {
  if (size == 0 || size > kLargest) return ::operator new(size);
  Pools& p = ThePools();
  std::lock_guard<std::mutex> guard(p.lock);
  return Take(p, ClassOf(size));
}

void SlabPool::Release(void* block, size_t size) {
  if (!block) return;
  if (size == 0 || size > kLargest) {
    ::operator delete(block);
    return;
  }
  const size_t c = ClassOf(size);
  Pools& p = ThePools();
  std::lock_guard<std::mutex> guard(p.lock);
  p.kept[c] = new (block) FreeBlock{p.kept[c]};
  DD_POISON(block, BlockBytes(c));
}

void* SlabPool::AllocateSized(size_t size) {
  // The header counts towards the class, so a 2040-byte request totals 2056 and goes to the heap;
  // storing the total sends its release there too.
  const size_t total = size + sizeof(SizeHeader);
  auto* header = new (Allocate(total)) SizeHeader{total};
  return header + 1;
}

void SlabPool::ReleaseSized(void* block) {
  if (!block) return;
  SizeHeader* header = static_cast<SizeHeader*>(block) - 1;
  Release(header, header->size);
}

}  // namespace engine
