/*
 * Loads every template in strict mode, then runs the registered checks and returns both sets of
 * errors. Checks usually arrive through static initializers, before Run is called. Run changes the
 * shared state of Resources: it empties the cache and error list, and puts back only the strict
 * setting.
 */
#include "engine/resources/ContentValidator.h"

#include <map>

#include "engine/resources/Resources.h"

namespace engine {
namespace {
// A local static is built on first use, so initializers in other source files can register in any
// order.
std::map<std::string, ContentValidator::Check>& Checks() {
  static std::map<std::string, ContentValidator::Check> checks;
  return checks;
}

void Collect(const std::string& folder, std::vector<std::string>& out) {
  for (const auto& path : Resources::List(folder, ".json")) out.push_back(path);
  std::vector<std::string> subfolders;
  for (const auto& root : Resources::Roots()) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(root / folder, ec), end; !ec && it != end; it.increment(ec))
      if (it->is_directory(ec)) subfolders.push_back(folder + "/" + it->path().filename().string());
  }
  std::sort(subfolders.begin(), subfolders.end());
  // List already merges the roots, so a subfolder found in two of them must be visited once or its
  // templates would appear twice.
  subfolders.erase(std::unique(subfolders.begin(), subfolders.end()), subfolders.end());
  for (const auto& sub : subfolders) Collect(sub, out);
}
}  // namespace

const std::vector<std::string>& ContentValidator::TemplateFolders() {
  static const std::vector<std::string> folders = {"Scenes", "Prefabs", "Effect"};
  return folders;
}

bool ContentValidator::RegisterCheck(std::string name, Check check) {
  // Registering a name again replaces the earlier check.
  Checks()[std::move(name)] = std::move(check);
  return true;
}

std::vector<std::string> ContentValidator::TemplatePaths() {
  std::vector<std::string> paths;
  for (const auto& folder : TemplateFolders()) Collect(folder, paths);
  return paths;
}

std::vector<ContentError> ContentValidator::Run() {
  const bool wasStrict = Resources::Strict();
  Resources::SetStrict(true);
  // Templates cached by a lenient load would otherwise be returned without being loaded strictly.
  Resources::ClearCache();
  Resources::ClearErrors();
  for (const auto& path : TemplatePaths()) Resources::Load(path);
  std::vector<ContentError> errors = Resources::Errors();
  ContentCheckContext context;
  for (const auto& [name, check] : Checks()) check(context);
  errors.insert(errors.end(), context.Errors().begin(), context.Errors().end());
  Resources::SetStrict(wasStrict);
  return errors;
}

}  // namespace engine
