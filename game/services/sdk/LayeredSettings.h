#pragma once
// Reading a settings object that comes in two layers: the shipped defaults, a content resource
// holding one JSON object, and a file of the same name's members in the user data folder that
// overrides them member by member. Text that is not a JSON object counts as an empty object,
// and a member of the wrong JSON kind leaves the setting as it was.
#include <filesystem>

#include <nlohmann/json.hpp>

class LayeredSettings {
 public:
  // The resource's object (empty when it is missing or not an object).
  static nlohmann::json Resource(const char* resource);
  // The path of `fileName` in the user data folder; empty without a data folder.
  static std::filesystem::path DataFile(const char* fileName);
  // That file's object (empty when it is missing or not an object).
  static nlohmann::json ReadDataFile(const char* fileName);
  // `out` = doc[key] when it is a JSON boolean.
  static void ReadFlag(const nlohmann::json& doc, const char* key, bool& out);
};
