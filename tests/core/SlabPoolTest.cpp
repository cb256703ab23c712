/*
 * Exercises SlabPool through its two pairs of calls: Allocate with Release, where the caller
 * passes the size again, and AllocateSized with ReleaseSized, which needs only the pointer. The
 * tests look at raw addresses to check adjacency, alignment, reuse and that two threads never hold
 * one block. The pool keeps released blocks from one test to the next, so a test cannot count on
 * starting with an empty pool.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "engine/core/SlabPool.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

using engine::SlabPool;

namespace {

uintptr_t Address(const void* p) { return reinterpret_cast<uintptr_t>(p); }

TEST(SlabPool, BlocksOfOneSizeLieSideBySideWhateverIsMadeBetweenThem) {
  // What a crowd relies on: its controllers stay together although each zombie makes other
  // objects of other sizes between them.
  constexpr size_t kSize = 1008;
  std::vector<void*> big, small;
  for (int i = 0; i < 40; ++i) {
    big.push_back(SlabPool::Allocate(kSize));
    small.push_back(SlabPool::Allocate(48));
  }
  // The first ones may be blocks kept from earlier; the rest are carved in order, with at
  // most one step to a new slab.
  int sideBySide = 0;
  // Indices 21 to 39 give 19 neighbouring pairs, and a step to a new slab may break one of them,
  // hence the 18 below. The distance can equal kSize exactly because 1008 is 63 times 16 and needs
  // no rounding up.
  for (size_t i = 21; i < big.size(); ++i) sideBySide += Address(big[i]) - Address(big[i - 1]) == kSize;
  EXPECT_GE(sideBySide, 18);
  for (void* p : big) SlabPool::Release(p, kSize);
  for (void* p : small) SlabPool::Release(p, 48);
}

TEST(SlabPool, EverySizeIsAlignedAndWholeFromTheSmallestToBeyondTheLargest) {
  for (size_t size : {size_t{1}, size_t{15}, size_t{16}, size_t{17}, size_t{100}, SlabPool::kLargest,
                      SlabPool::kLargest + 1, size_t{100000}}) {
    SCOPED_TRACE(size);
    void* p = SlabPool::Allocate(size);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Address(p) % SlabPool::kGrain, 0u);
    std::memset(p, 0xab, size);  // AddressSanitizer reports a block shorter than asked
    SlabPool::Release(p, size);
    void* q = SlabPool::AllocateSized(size);
    EXPECT_EQ(Address(q) % SlabPool::kGrain, 0u);
    std::memset(q, 0xcd, size);
    SlabPool::ReleaseSized(q);
  }
}

TEST(SlabPool, AReleasedBlockIsTheNextOneOfItsSize) {
  void* a = SlabPool::Allocate(200);
  SlabPool::Release(a, 200);
  void* b = SlabPool::Allocate(193);  // the same 208-byte size
  EXPECT_EQ(b, a);
  SlabPool::Release(b, 193);
  void* c = SlabPool::AllocateSized(300);
  SlabPool::ReleaseSized(c);
  void* d = SlabPool::AllocateSized(300);
  EXPECT_EQ(d, c);
  SlabPool::ReleaseSized(d);
}

TEST(SlabPool, AKeptBlockIsPoisonedUntilHandedOutAgain) {
#if defined(__SANITIZE_ADDRESS__)
  auto* p = static_cast<char*>(SlabPool::Allocate(64));
  // Offset 63 is the last byte of the block, so the whole of it must be usable.
  EXPECT_FALSE(__asan_address_is_poisoned(p + 63));
  SlabPool::Release(p, 64);
  EXPECT_TRUE(__asan_address_is_poisoned(p + 8));
  auto* q = static_cast<char*>(SlabPool::Allocate(64));
  ASSERT_EQ(q, p);
  EXPECT_FALSE(__asan_address_is_poisoned(q + 8));
  SlabPool::Release(q, 64);
#else
  GTEST_SKIP() << "only an AddressSanitizer build poisons kept blocks";
#endif
}

TEST(SlabPool, ThreadsNeverGetTheSameBlockAtOnce) {
  constexpr int kRounds = 20000;
  std::vector<void*> live[2];
  auto work = [](std::vector<void*>& mine) {
    for (int i = 0; i < kRounds; ++i) {
      mine.push_back(SlabPool::Allocate(96));
      // Every third round gives back the block before the newest, so releases mix with allocations
      // while the list still grows: 20000 rounds release 6666 blocks and leave 13334 held by each
      // thread.
      if (i % 3 == 2) {
        SlabPool::Release(mine[mine.size() - 2], 96);
        mine.erase(mine.end() - 2);
      }
    }
  };
  std::thread a(work, std::ref(live[0]));
  std::thread b(work, std::ref(live[1]));
  a.join();
  b.join();
  // Everything in the two lists is still held, so an address that turns up twice among the sorted
  // neighbours was handed out to two owners.
  std::vector<void*> all(live[0]);
  all.insert(all.end(), live[1].begin(), live[1].end());
  std::sort(all.begin(), all.end());
  EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
  // The main thread releases blocks that other threads took, after those threads have ended.
  for (void* p : all) SlabPool::Release(p, 96);
}

}  // namespace
