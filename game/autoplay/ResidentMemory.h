#pragma once
// The process's resident memory, read from the kernel (/proc/self/statm); 0 where that is not
// available.
#include <cstdint>

class ResidentMemory {
 public:
  static int64_t Kilobytes();
};
