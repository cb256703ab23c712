#include "game/autoplay/ResidentMemory.h"

#include <fstream>
#include <unistd.h>

int64_t ResidentMemory::Kilobytes() {
  std::ifstream statm("/proc/self/statm");
  int64_t sizePages = 0, residentPages = 0;
  if (!(statm >> sizePages >> residentPages)) return 0;
  return residentPages * static_cast<int64_t>(sysconf(_SC_PAGESIZE)) / 1024;
}
