#include "game/services/sdk/LayeredSettings.h"

#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"

namespace {
nlohmann::json ParseObject(const std::string& text) {
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  return doc.is_object() ? doc : nlohmann::json::object();
}
}  // namespace

nlohmann::json LayeredSettings::Resource(const char* resource) {
  const auto text = engine::Resources::LoadText(resource);
  return text ? ParseObject(*text) : nlohmann::json::object();
}

std::filesystem::path LayeredSettings::DataFile(const char* fileName) {
  const std::string& dir = engine::Application::DataPath();
  return dir.empty() ? std::filesystem::path() : std::filesystem::path(dir) / fileName;
}

nlohmann::json LayeredSettings::ReadDataFile(const char* fileName) {
  const auto path = DataFile(fileName);
  std::ifstream in(path);
  if (path.empty() || !in) return nlohmann::json::object();
  std::ostringstream text;
  text << in.rdbuf();
  return ParseObject(text.str());
}

void LayeredSettings::ReadFlag(const nlohmann::json& doc, const char* key, bool& out) {
  if (auto it = doc.find(key); it != doc.end() && it->is_boolean()) out = it->get<bool>();
}
