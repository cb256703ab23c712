#pragma once
// The process's memory as the soak reports it: resident memory, read from the kernel
// (/proc/self/statm), and the heap's bytes in use, from the C library's allocator (or the address
// sanitizer's, in a sanitizer build, where freed memory waits in a quarantine). Resident
// memory that grows while the heap in use stays level is the allocator holding on to freed
// pages, not the game keeping more. 0 where a figure is not available.
#include <cstdint>

class ResidentMemory {
 public:
  static int64_t Kilobytes();
  static int64_t HeapInUseKilobytes();
};
