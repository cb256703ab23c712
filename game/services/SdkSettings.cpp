/*
 * Loads the SDK settings from the built-in defaults, the bundled resource and the data directory's
 * file, later sources winning key by key, and saves the personalised-advert choice back to that
 * file. Because the file is applied last, a saved choice outlasts the bundled value.
 */
#include "game/services/SdkSettings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"

namespace {
using nlohmann::json;

// An empty path stands for "no data directory"; both reading and saving test for it.
std::filesystem::path DataFile() {
  const std::string& dir = engine::Application::DataPath();
  return dir.empty() ? std::filesystem::path() : std::filesystem::path(dir) / SdkSettings::kFileName;
}

json ParseObject(const std::string& text) {
  json doc = json::parse(text, nullptr, false);
  return doc.is_object() ? doc : json::object();
}

json ReadDataFile() {
  const auto path = DataFile();
  std::ifstream in(path);
  if (path.empty() || !in) return json::object();
  std::ostringstream text;
  text << in.rdbuf();
  return ParseObject(text.str());
}

void ReadFlag(const json& doc, const char* key, bool& out) {
  if (auto it = doc.find(key); it != doc.end() && it->is_boolean()) out = it->get<bool>();
}

void ReadText(const json& doc, const char* key, std::string& out) {
  if (auto it = doc.find(key); it != doc.end() && it->is_string()) out = it->get<std::string>();
}

// Merges by name without clearing: {a:1, b:2} from the resource and {b:3} from the file, all as
// strings, give a=1, b=3. The file can therefore replace or add an entry but not remove one.
void ReadTexts(const json& doc, const char* key, std::map<std::string, std::string>& out) {
  auto it = doc.find(key);
  if (it == doc.end() || !it->is_object()) return;
  for (const auto& [name, value] : it->items())
    if (value.is_string()) out[name] = value.get<std::string>();
}

void Apply(const json& doc, SdkSettings& s) {
  ReadFlag(doc, "isEurope", s.isEurope);
  ReadFlag(doc, "personalizedAdEnable", s.personalizedAdEnable);
  ReadText(doc, "cid", s.cid);
  ReadTexts(doc, "cloudAttributes", s.cloudAttributes);
  ReadTexts(doc, "cloudFiles", s.cloudFiles);
}
}  // namespace

SdkSettings SdkSettings::Load() {
  SdkSettings s;
  if (auto text = engine::Resources::LoadText(kResource)) Apply(ParseObject(*text), s);
  Apply(ReadDataFile(), s);
  return s;
}

void SdkSettings::StorePersonalizedAdEnable(bool enabled) {
  const auto path = DataFile();
  if (path.empty()) return;
  // Starts from the data file alone, not from Load(), so its other keys survive and bundled values
  // are not copied into it.
  json doc = ReadDataFile();
  doc["personalizedAdEnable"] = enabled;
  // Written aside and renamed over the old file, so a crash never leaves half a file.
  auto temp = path;
  temp += ".tmp";
  {
    // The inner scope closes the stream before the rename. `replace` substitutes invalid UTF-8
    // where dump would otherwise throw.
    std::ofstream out(temp, std::ios::trunc);
    out << doc.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
    if (!out) return;
  }
  std::error_code ec;
  // The error_code form reports failure without throwing; the choice then stays unsaved and only a
  // warning is logged.
  std::filesystem::rename(temp, path, ec);
  if (ec) engine::Log::Warning("cannot save " + path.string() + ": " + ec.message());
}
