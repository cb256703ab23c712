/*
 * Loads JSON objects from a shipped resource or the user data folder, giving an empty object when
 * there is no usable text, so a caller can look up members straight away. Merging is left to the
 * caller, which applies one layer after the other; ReadFlag leaves its target alone when a member
 * is absent or not a boolean, and that lets the lower layer show through.
 */
#include "game/services/sdk/LayeredSettings.h"

#include <string>

#include "engine/core/DurableFile.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"

namespace {
nlohmann::json ParseObject(const std::string& text) {
  // With exceptions off, malformed text parses to a discarded value, which is not an object and so
  // becomes {} just as a bare array or number does.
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

// Only a regular file of a settings file's size is read: a FIFO or a device in its place must
// neither hang nor fill the memory.
nlohmann::json LayeredSettings::ReadDataFile(const char* fileName) {
  constexpr size_t kMaxBytes = size_t{1} << 20;
  const auto path = DataFile(fileName);
  if (path.empty()) return nlohmann::json::object();
  const engine::DurableFile::Read read = engine::DurableFile::ReadRegular(path, kMaxBytes);
  if (!read.text) {
    // An absent file is an ordinary case and stays silent; only one that exists but gave no text
    // is reported.
    if (read.exists) engine::Log::Warning(path.string() + " " + read.problem + "; using the shipped settings");
    return nlohmann::json::object();
  }
  return ParseObject(*read.text);
}

void LayeredSettings::ReadFlag(const nlohmann::json& doc, const char* key, bool& out) {
  if (auto it = doc.find(key); it != doc.end() && it->is_boolean()) out = it->get<bool>();
}
