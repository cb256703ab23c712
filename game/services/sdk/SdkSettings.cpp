#include "game/services/sdk/SdkSettings.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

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
}  // namespace

SdkSettings SdkSettings::Load() {
  SdkSettings s;
  Apply(Layers::Resource(kResource), s);
  Apply(Layers::ReadDataFile(kFileName), s);
  return s;
}

void SdkSettings::StorePersonalizedAdEnable(bool enabled) {
  const auto path = Layers::DataFile(kFileName);
  if (path.empty()) return;
  json doc = Layers::ReadDataFile(kFileName);
  doc["personalizedAdEnable"] = enabled;
  // Written aside and renamed over the old file, so a crash never leaves half a file.
  auto temp = path;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << doc.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
    if (!out) return;
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) engine::Log::Warning("cannot save " + path.string() + ": " + ec.message());
}
