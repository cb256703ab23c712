// Every committed fuzz input (the seeds and each input that once found a fault) run through its
// target in the normal build, without a fuzzing engine: a fault that was mended stays mended.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "tests/fuzz/FuzzTargets.h"

namespace {
namespace fs = std::filesystem;

const fs::path kInputs = fs::path(__FILE__).parent_path() / "inputs";

std::vector<fs::path> InputsOf(const std::string& target) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (fs::directory_iterator it(kInputs / target, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file()) out.push_back(it->path());
  std::sort(out.begin(), out.end());
  return out;
}

TEST(FuzzReplay, EveryTargetHasCommittedInputs) {
  for (const fuzz::Target& target : fuzz::Targets()) EXPECT_FALSE(InputsOf(target.name).empty()) << target.name;
  for (const auto& entry : fs::directory_iterator(kInputs))
    EXPECT_TRUE(fuzz::FindTarget(entry.path().filename().string())) << "inputs for no target: " << entry.path();
}

TEST(FuzzReplay, EveryCommittedInputRunsCleanly) {
  engine::Log::SetEchoToStderr(false);
  for (const fuzz::Target& target : fuzz::Targets()) {
    for (const fs::path& file : InputsOf(target.name)) {
      SCOPED_TRACE(file.string());
      std::ifstream in(file, std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_NO_THROW(target.run(bytes));
    }
  }
  engine::Log::SetEchoToStderr(true);
}

}  // namespace
