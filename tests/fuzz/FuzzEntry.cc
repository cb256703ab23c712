// The libFuzzer entry: one executable, dd_fuzz, for every target; the environment variable
// DD_FUZZ_TARGET names the one to run (tools/fuzz.sh sets it). Kept out of the normal test
// build (which globs *.cpp) because libFuzzer provides main().
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "tests/fuzz/FuzzTargets.h"

namespace {
const fuzz::Target* g_target = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEchoToStderr(false);
  const char* name = std::getenv("DD_FUZZ_TARGET");
  g_target = name ? fuzz::FindTarget(name) : nullptr;
  if (!g_target) {
    std::fprintf(stderr, "DD_FUZZ_TARGET must name a target:");
    for (const fuzz::Target& t : fuzz::Targets()) std::fprintf(stderr, " %s", t.name);
    std::fprintf(stderr, "\n");
    std::exit(2);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  g_target->run(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
