/*
 * Reads the JSON index of baked clips and builds one clip set per model, filed under the model's
 * name. The loader is registered with the resource layer during static initialisation; loading the
 * index runs LoadLibrary, which calls LoadSet and then Add for each model. A bad entry is reported
 * and skipped, so the rest of the index still loads; an index that is not an object fails as a
 * whole.
 */
#include "engine/anim/BakedAnimationLibrary.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"

namespace engine {
namespace {

std::shared_ptr<const BakedAnimationSet> LoadSet(const std::string& path, const std::string& model,
                                                 const nlohmann::json& entries, std::vector<ContentError>& errors) {
  std::vector<BakedAnimationSet::Clip> clips;
  for (size_t i = 0; i < entries.size(); ++i) {
    const nlohmann::json& e = entries[i];
    // A JSON pointer to the entry, counted from 0: the third clip of model "a" is reported as
    // "/a/2".
    const std::string pointer = "/" + model + "/" + std::to_string(i);
    if (!e.is_object() || !e.contains("clip") || !e["clip"].is_string() || !e.contains("path") ||
        !e["path"].is_string()) {
      errors.push_back({path, pointer, "a clip entry needs \"clip\" and \"path\""});
      continue;
    }
    auto baked = Resources::Get<BakedClip>(e["path"].get<std::string>());
    if (!baked) {
      errors.push_back({path, pointer + "/path", "missing baked clip " + e["path"].get<std::string>()});
      continue;
    }
    // The first row is 0 only until the BakedAnimationSet constructor lays out the atlas.
    clips.push_back({e["clip"].get<std::string>(), std::move(baked), 0});
  }
  return std::make_shared<const BakedAnimationSet>(model, std::move(clips));
}

std::shared_ptr<const BakedAnimationLibrary> LoadLibrary(const std::string& path, const std::filesystem::path& file,
                                                         std::vector<ContentError>& errors) {
  auto text = Resources::ReadFile(file);
  // A failed read gives a null value and bad JSON a discarded one; neither is an object, so one
  // test covers both.
  const nlohmann::json index = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!index.is_object()) {
    errors.push_back({path, "", "the baked clip index is not a JSON object"});
    return nullptr;
  }
  auto library = std::make_shared<BakedAnimationLibrary>();
  for (const auto& [model, entries] : index.items()) {
    if (!entries.is_array()) {
      errors.push_back({path, "/" + model, "a model's clips are an array"});
      continue;
    }
    library->Add(LoadSet(path, model, entries, errors));
  }
  return library;
}

const bool kRegistered [[maybe_unused]] =
    (Resources::RegisterLoader<BakedAnimationLibrary>({".json"}, LoadLibrary), true);

}  // namespace

std::shared_ptr<const BakedAnimationLibrary> BakedAnimationLibrary::Get() {
  return Resources::Get<BakedAnimationLibrary>(kIndexPath);
}

void BakedAnimationLibrary::Add(std::shared_ptr<const BakedAnimationSet> set) {
  // The set must not be null. A second set for the same model replaces the first.
  const std::string model = set->Model();
  sets_[model] = std::move(set);
}

std::shared_ptr<const BakedAnimationSet> BakedAnimationLibrary::Find(std::string_view model) const {
  const auto it = sets_.find(std::string(model));
  return it == sets_.end() ? nullptr : it->second;
}

}  // namespace engine
