// dd_validate --content DIR [--content DIR ...]: checks the content under those roots (searched
// in order) and prints one line per error; exits 1 when there is any.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/ContentValidator.h"
#include "engine/resources/Resources.h"

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> roots;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::string(argv[i]) != "--content") {
      std::fprintf(stderr, "usage: dd_validate --content DIR [--content DIR ...]\n");
      return 2;
    }
    roots.emplace_back(argv[i + 1]);
  }
  if (roots.empty()) {
    std::fprintf(stderr, "usage: dd_validate --content DIR [--content DIR ...]\n");
    return 2;
  }
  engine::Log::SetEchoToStderr(false);
  engine::Resources::SetRoots(roots);
  const auto errors = engine::ContentValidator::Run();
  for (const auto& e : errors) std::printf("%s\n", e.Describe().c_str());
  std::printf("%zu templates checked, %zu content errors\n", engine::ContentValidator::TemplatePaths().size(),
              errors.size());
  return errors.empty() ? 0 : 1;
}
