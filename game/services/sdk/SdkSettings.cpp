/*
 * Builds the settings by laying sources over the built-in defaults: the shipped resource, then the
 * user's file, then the process-wide Europe override. Apply is run once per layer on the same
 * struct, so a later layer changes only what it names. ApplyFlags feeds the override, and
 * StorePersonalizedAdEnable writes to the user's file, where the next Load finds it.
 */
#include "game/services/sdk/SdkSettings.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/DurableFile.h"
#include "engine/core/Log.h"
#include "game/services/sdk/LayeredSettings.h"

namespace {
using nlohmann::json;

using Layers = LayeredSettings;

void ReadText(const json& doc, const char* key, std::string& out) {
  if (auto it = doc.find(key); it != doc.end() && it->is_string()) out = it->get<std::string>();
}

void ReadTexts(const json& doc, const char* key, std::map<std::string, std::string>& out) {
  auto it = doc.find(key);
  if (it == doc.end() || !it->is_object()) return;
  // Entries are added to the map without clearing it: {"a":"1","b":"2"} followed by {"b":"3"}
  // leaves a=1 and b=3. An entry that is not text is skipped by itself.
  for (const auto& [name, value] : it->items())
    if (value.is_string()) out[name] = value.get<std::string>();
}

void Apply(const json& doc, SdkSettings& s) {
  Layers::ReadFlag(doc, "isEurope", s.isEurope);
  Layers::ReadFlag(doc, "personalizedAdEnable", s.personalizedAdEnable);
  ReadText(doc, "cid", s.cid);
  ReadTexts(doc, "cloudAttributes", s.cloudAttributes);
  ReadTexts(doc, "cloudFiles", s.cloudFiles);
}

// Holds the override for the life of the process; nullopt means the files decide.
std::optional<bool>& EuropeOverride() {
  static std::optional<bool> isEurope;
  return isEurope;
}
}  // namespace

SdkSettings SdkSettings::Load() {
  SdkSettings s;
  Apply(Layers::Resource(kResource), s);
  Apply(Layers::ReadDataFile(kFileName), s);
  // Must follow both Apply calls, or a file's "isEurope" would win over the override.
  if (EuropeOverride()) s.isEurope = *EuropeOverride();
  return s;
}

void SdkSettings::SetEuropeOverride(std::optional<bool> isEurope) { EuropeOverride() = isEurope; }

bool SdkSettings::ApplyFlags(const std::vector<std::string>& extra, std::string& error) {
  static const std::string kFlag = "--eu";
  for (size_t i = 0; i < extra.size(); ++i) {
    std::string value;
    // A bare flag as the last item gives "", which is refused below. The value after a bare flag
    // is not skipped, but "yes" or "no" matches neither form on the next turn. When the flag is
    // repeated, the last one wins.
    if (extra[i] == kFlag) value = i + 1 < extra.size() ? extra[i + 1] : "";
    else if (extra[i].rfind(kFlag + "=", 0) == 0) value = extra[i].substr(kFlag.size() + 1);
    else continue;
    if (value != "yes" && value != "no") {
      error = "--eu takes yes or no";
      return false;
    }
    SetEuropeOverride(value == "yes");
  }
  return true;
}

void SdkSettings::StorePersonalizedAdEnable(bool enabled) {
  const auto path = Layers::DataFile(kFileName);
  if (path.empty()) return;
  // Starts from the user's file alone, not from Load, so shipped defaults and the Europe override
  // are not copied into it.
  json doc = Layers::ReadDataFile(kFileName);
  doc["personalizedAdEnable"] = enabled;
  // Through the store's durable path: a full disk or a kill leaves the old file whole.
  if (const std::error_code error =
          engine::DurableFile::Replace(path, doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n"))
    engine::Log::Error("cannot save " + path.string() + ": " + error.message() + "; the old file is kept");
}
