/*
 * Finds files below the content roots, loads them with the loader registered for the requested
 * type and caches the results. Requests go through GetErased, which checks the cache, locates the
 * file, runs the loader and records its errors. The roots, loaders, cache and error list live in
 * one shared State. Set the roots before loading anything, since a path that is not found is
 * cached as missing until the cache is cleared.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/resources/NaturalOrder.h"
#include "engine/resources/TemplateBuilder.h"

namespace engine {
namespace {

struct State {
  // Scene loads may read resources on a worker thread; one lock covers the cache and the
  // error list. It is recursive because templates load the templates they contain.
  std::recursive_mutex lock;
  std::vector<std::filesystem::path> roots;
  bool strict = false;
  std::unordered_map<std::type_index, Resources::AnyLoader*> loaders;
  // Owns the loaders. Each sits in its own allocation, so the pointers in `loaders` stay valid as
  // this vector grows.
  std::vector<std::unique_ptr<Resources::AnyLoader>> loaderStore;
  // A null value records a failed load, so asking again neither reads the disk nor repeats the
  // error.
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache;
  std::set<std::pair<std::type_index, std::string>> loading;  // guards against template cycles
  std::vector<ContentError> errors;
};

// Built on first use, because other source files register loaders from static initializers, as
// Texture.cpp does.
State& S() {
  static State state;
  return state;
}

// Compares whole parts between slashes: "Prefabs/../x" is refused for its second part, while
// "a..b" passes. Backslashes are refused anywhere, as some platforms treat them as separators.
bool IsSafeResourcePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string_view part = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
    if (part == ".." || part == ".") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

std::optional<std::string> ReadOrReport(const std::string& path, const std::filesystem::path& file,
                                        std::vector<ContentError>& errors) {
  auto text = Resources::ReadFile(file);
  if (!text) errors.push_back({path, "", "cannot read file"});
  return text;
}

std::shared_ptr<const void> LoadTemplateFile(const std::string& path, const std::filesystem::path& file,
                                             std::vector<ContentError>& errors) {
  auto text = ReadOrReport(path, file, errors);
  if (!text) return nullptr;
  // Build can return a tree and still add errors; GetErased then keeps or drops the template
  // depending on strict mode.
  auto root = TemplateBuilder::Build(path, *text, errors);
  if (!root) return nullptr;
  return std::make_shared<const Template>(path, std::move(root));
}

std::shared_ptr<const void> LoadTextFile(const std::string& path, const std::filesystem::path& file,
                                         std::vector<ContentError>& errors) {
  auto text = ReadOrReport(path, file, errors);
  if (!text) return nullptr;
  return std::make_shared<const std::string>(std::move(*text));
}

// Must run before any other loader is added. The early return takes a non-empty map to mean the
// built-ins are present, and running first also lets a later registration replace one of them.
void RegisterBuiltIns() {
  auto& s = S();
  if (!s.loaders.empty()) return;
  s.loaderStore.push_back(std::make_unique<Resources::AnyLoader>(Resources::AnyLoader{{".json"}, LoadTemplateFile}));
  s.loaders[std::type_index(typeid(Template))] = s.loaderStore.back().get();
  // The empty extension lets a text path carry its own, so "Tables/a.csv" finds that file.
  s.loaderStore.push_back(std::make_unique<Resources::AnyLoader>(Resources::AnyLoader{{".json", ".txt", ""}, LoadTextFile}));
  s.loaders[std::type_index(typeid(std::string))] = s.loaderStore.back().get();
}

}  // namespace

void Resources::SetRoots(std::vector<std::filesystem::path> roots) {
  std::lock_guard guard(S().lock);
  S().roots = std::move(roots);
  // Cached results, including missing ones, belong to the old roots. ClearCache takes the same
  // lock again, which the recursive mutex allows.
  ClearCache();
}
const std::vector<std::filesystem::path>& Resources::Roots() { return S().roots; }
void Resources::SetStrict(bool strict) { S().strict = strict; }
bool Resources::Strict() { return S().strict; }

void Resources::RegisterErased(std::type_index type, AnyLoader loader) {
  std::lock_guard guard(S().lock);
  RegisterBuiltIns();
  auto& s = S();
  s.loaderStore.push_back(std::make_unique<AnyLoader>(std::move(loader)));
  s.loaders[type] = s.loaderStore.back().get();
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view path, const std::vector<std::string>& extensions) {
  if (!IsSafeResourcePath(path)) return std::nullopt;
  // Root order outranks extension order: with {".png", ".jpg"}, a .jpg in the first root wins over
  // a .png in the second.
  for (const auto& root : S().roots) {
    for (const auto& ext : extensions) {
      std::filesystem::path candidate = root / (std::string(path) + ext);
      std::error_code ec;
      if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
  }
  return std::nullopt;
}

bool Resources::Exists(std::string_view path, const std::vector<std::string>& extensions) {
  return Locate(path, extensions).has_value();
}

std::optional<std::string> Resources::ReadFile(const std::filesystem::path& file) {
  // Binary mode keeps the bytes as they are, which images need.
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return std::move(out).str();
}

// The lock is held for the whole load, so two threads asking for one resource load it once.
// Loaders may call back into this method on the same thread for resources they contain.
std::shared_ptr<const void> Resources::GetErased(std::type_index type, std::string_view path) {
  std::lock_guard guard(S().lock);
  RegisterBuiltIns();
  auto& s = S();
  const auto key = std::make_pair(type, std::string(path));
  if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;

  auto loaderIt = s.loaders.find(type);
  if (loaderIt == s.loaders.end()) {
    // Not cached, so the path can still load once a loader for the type is registered.
    ReportError({key.second, "", std::string("no loader for resources of type ") + type.name()});
    return nullptr;
  }
  const AnyLoader& loader = *loaderIt->second;
  auto file = Locate(path, loader.extensions);
  if (!file) {
    ReportError({key.second, "", "missing resource"});
    s.cache[key] = nullptr;
    return nullptr;
  }
  // The lock keeps other threads out, so a key already present means this thread is still loading
  // it: A contains B, which contains A. The inner request gets null, uncached, and the outer one
  // stores the final result.
  if (!s.loading.insert(key).second) {
    ReportError({key.second, "", "template includes itself"});
    return nullptr;
  }
  // Kept apart from the shared list so that strict mode judges this load by its own errors, not by
  // earlier ones.
  std::vector<ContentError> errors;
  auto loaded = loader.load(key.second, *file, errors);
  s.loading.erase(key);
  for (const auto& e : errors) ReportError(e);
  if (!errors.empty() && s.strict) loaded = nullptr;
  s.cache[key] = loaded;
  return loaded;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
  // A set, so a name present in several roots is listed once.
  std::set<std::string> names;
  if (IsSafeResourcePath(folder)) {
    for (const auto& root : S().roots) {
      std::error_code ec;
      for (std::filesystem::directory_iterator it(root / std::string(folder), ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != extension) continue;
        names.insert(it->path().stem().string());
      }
    }
  }
  std::vector<std::string> sorted(names.begin(), names.end());
  // The set's plain order puts "10" before "2", so the names are sorted again.
  std::sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) { return NaturalLess(a, b); });
  for (auto& n : sorted) n = std::string(folder) + "/" + n;
  return sorted;
}

std::vector<std::shared_ptr<const Template>> Resources::LoadAll(std::string_view folder) {
  std::vector<std::shared_ptr<const Template>> out;
  // Templates that fail to load are left out; their errors are in the error list.
  for (const auto& path : List(folder, ".json"))
    if (auto t = Load(path)) out.push_back(std::move(t));
  return out;
}

void Resources::ReportError(const ContentError& error) {
  std::lock_guard guard(S().lock);
  S().errors.push_back(error);
#ifdef DD_DEVELOPMENT_BUILD
  Log::Error(error.Describe());
#endif
}

// Refers to the live list: later reports and ClearErrors change what the caller sees, so copy it
// to keep a result.
const std::vector<ContentError>& Resources::Errors() { return S().errors; }
void Resources::ClearErrors() {
  std::lock_guard guard(S().lock);
  S().errors.clear();
}
// Drops only the cache's own references. Resources still held elsewhere stay alive, and the next
// request loads a separate object.
void Resources::ClearCache() {
  std::lock_guard guard(S().lock);
  S().cache.clear();
}

}  // namespace engine
