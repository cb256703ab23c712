#include "game/autoplay/ResidentMemory.h"

#include <fstream>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int64_t ResidentMemory::Kilobytes() {
  std::ifstream statm("/proc/self/statm");
  int64_t sizePages = 0, residentPages = 0;
  if (!(statm >> sizePages >> residentPages)) return 0;
  return residentPages * static_cast<int64_t>(sysconf(_SC_PAGESIZE)) / 1024;
}

int64_t ResidentMemory::HeapInUseKilobytes() {
#if defined(__GLIBC__)
  const struct mallinfo2 info = mallinfo2();
  return static_cast<int64_t>((info.uordblks + info.hblkhd) / 1024);
#else
  return 0;
#endif
}
