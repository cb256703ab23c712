#include "game/autoplay/ResidentMemory.h"

#include <fstream>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <cstddef>
// The sanitizer runtime's own count (its header ships with clang, not with GCC).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

int64_t ResidentMemory::Kilobytes() {
  std::ifstream statm("/proc/self/statm");
  int64_t sizePages = 0, residentPages = 0;
  if (!(statm >> sizePages >> residentPages)) return 0;
  return residentPages * static_cast<int64_t>(sysconf(_SC_PAGESIZE)) / 1024;
}

int64_t ResidentMemory::HeapInUseKilobytes() {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer's allocator serves every allocation; what it holds in quarantine is not counted.
  return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes() / 1024);
#elif defined(__GLIBC__)
  const struct mallinfo2 info = mallinfo2();
  return static_cast<int64_t>((info.uordblks + info.hblkhd) / 1024);
#else
  return 0;
#endif
}
