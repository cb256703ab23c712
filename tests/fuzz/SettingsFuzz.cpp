// The settings readers: whatever the player's data folder holds in the settings files, and
// whatever text the prop tables hold, reading them neither crashes nor throws.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "game/services/ads/LocalAdSettings.h"
#include "game/services/sdk/SdkSettings.h"
#include "game/session/PropCfg1Data.h"
#include "game/session/PropCfg2Data.h"
#include "tests/fuzz/FuzzTargets.h"

namespace fuzz {
namespace {
const std::filesystem::path& DataFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "dd_fuzz_settings_XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw Failure("no scratch folder");
    engine::Resources::SetRoots({DD_CONTENT_DIR});
    engine::Application::SetDataPath(pattern);
    return std::filesystem::path(pattern);
  }();
  return folder;
}
}  // namespace

void Settings(std::string_view input) {
  const auto& folder = DataFolder();
  for (const char* name : {SdkSettings::kFileName, LocalAdSettings::kFileName})
    std::ofstream(folder / name, std::ios::binary | std::ios::trunc).write(input.data(), static_cast<std::streamsize>(input.size()));
  SdkSettings::Load();
  LocalAdSettings::Load();
  PropCfg1Data::Parse(input);
  PropCfg2Data::Parse(input);
}

}  // namespace fuzz
